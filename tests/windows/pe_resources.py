#!/usr/bin/env python3
"""Reads the resources of a Windows program (PE32+) and checks that it carries
what Windows shows of it: an application manifest declaring per-monitor DPI
awareness with its fallback, the common controls and the supported systems;
an icon at every size Explorer and the taskbar ask for; and version
information with the product's name, version, a Czech description and a
copyright line.

    pe_resources.py PROGRAM.exe DESCRIPTION   prints what it found, exits 1 on a fault
"""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    table = pe + 24 + optional_size
    for i in range(count):
        name, vsize, va, rsize, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
        yield name.rstrip(b"\0").decode(), va, vsize, raw, rsize


def resources(data):
    """{(type, id): bytes} of every resource, the first language of each."""
    rsrc = next((s for s in sections(data) if s[0] == ".rsrc"), None)
    if rsrc is None:
        return {}
    _, va, _, raw, _ = rsrc

    def entries(offset):
        names, ids = struct.unpack_from("<HH", data, raw + offset + 12)
        for i in range(names + ids):
            key, value = struct.unpack_from("<II", data, raw + offset + 16 + 8 * i)
            yield key, value

    found = {}
    for rtype, type_dir in entries(0):
        for rid, lang_dir in entries(type_dir & 0x7FFFFFFF):
            for _, leaf in entries(lang_dir & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, raw + leaf)
                found.setdefault((rtype, rid), data[raw + rva - va:raw + rva - va + size])
    return found


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO block, as {key: value}."""
    values = {}

    def walk(offset, end):
        while offset + 6 <= end:
            length, value_length, kind = struct.unpack_from("<HHH", block, offset)
            if length == 0:
                break
            key_start = offset + 6
            key_end = key_start
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[key_start:key_end].decode("utf-16-le")
            value_start = (key_end + 2 + 3) & ~3
            if kind == 1 and value_length:
                text = block[value_start:value_start + 2 * value_length].decode("utf-16-le").rstrip("\0")
                values[key] = text
                children = end  # a string has no children
            else:
                children = value_start + (value_length if kind == 0 else 2 * value_length)
                children = (children + 3) & ~3
                walk(children, offset + length)
            offset = (offset + length + 3) & ~3

    walk(0, len(block))
    return values


def check(path, description):
    data = open(path, "rb").read()
    found = resources(data)
    faults = []

    manifest = found.get((RT_MANIFEST, 1), b"").decode("utf-8", "replace")
    for needle in ["<dpiAware", "true/pm</dpiAware>", "<dpiAwareness", "PerMonitorV2", "Microsoft.Windows.Common-Controls",
                   'version="6.0.0.0"', "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", 'level="asInvoker"']:
        if needle not in manifest:
            faults.append(f"the manifest lacks {needle}")

    sizes = []
    group = found.get((RT_GROUP_ICON, 1))
    if group is None:
        faults.append("no icon group")
    else:
        count = struct.unpack_from("<H", group, 4)[0]
        for i in range(count):
            width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            width, height = width or 256, height or 256
            if (RT_ICON, icon_id) not in found:
                faults.append(f"icon {icon_id} of the group is missing")
            sizes.append(width)
            if width != height:
                faults.append(f"icon {width}x{height} is not square")
        if sorted(sizes) != ICON_SIZES:
            faults.append(f"icon sizes {sorted(sizes)}, not {ICON_SIZES}")

    strings = version_strings(found.get((RT_VERSION, 1), b""))
    expected = {"ProductName": "Zlatoklas III", "FileDescription": description}
    for key, value in expected.items():
        if strings.get(key) != value:
            faults.append(f"{key} is {strings.get(key)!r}, not {value!r}")
    for key in ["FileVersion", "ProductVersion", "CompanyName"]:
        if not strings.get(key):
            faults.append(f"no {key}")
    if "Copyright ©" not in strings.get("LegalCopyright", ""):
        faults.append(f"LegalCopyright is {strings.get('LegalCopyright')!r}")

    print(f"{path}: icon sizes {sorted(sizes)}; manifest {len(manifest)} bytes; version " +
          "; ".join(f"{k}={v}" for k, v in sorted(strings.items())))
    for fault in faults:
        print(f"{path}: FAULT: {fault}")
    return not faults


if __name__ == "__main__":
    sys.exit(0 if check(sys.argv[1], sys.argv[2]) else 1)
