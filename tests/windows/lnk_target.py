#!/usr/bin/env python3
"""Prints the program a Windows shortcut (.lnk) starts: the local path its
link information holds, as the shell resolves it.

    lnk_target.py SHORTCUT.lnk   prints e.g. C:\\Program Files\\Zlatoklas III\\tarvo.exe
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2
SHELL_LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def c_string(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1250")


def target(data):
    size, clsid, flags = struct.unpack_from("<I16sI", data, 0)
    if size != 0x4C or clsid != SHELL_LINK_CLSID:
        raise ValueError("not a shell link")
    offset = 0x4C
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & HAS_LINK_INFO:
        raise ValueError("the link holds no path")
    info = offset
    _, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, info)
    if not info_flags & 1:
        raise ValueError("the link's target is not on a local volume")
    if header >= 0x24:  # the paths in UTF-16 too
        base_w, suffix_w = struct.unpack_from("<2I", data, info + 28)
        return c_string(data, info + base_w, True) + c_string(data, info + suffix_w, True)
    return c_string(data, info + base, False) + c_string(data, info + suffix, False)


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        print(target(f.read()))
