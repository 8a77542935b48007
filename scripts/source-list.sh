#!/usr/bin/env bash
# Prints a one-line-format apt source list with a deb-src entry for every deb
# entry the system's apt knows (sources.list, *.list and deb822 *.sources),
# so that source packages come from the same archives as the binaries. The
# system's configuration is only read.
set -euo pipefail

etc=${1:-/etc/apt}

oneline() {
  sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$1"
}

# deb822 stanzas: Types, URIs, Suites, Components, Signed-By (a key file;
# an inline key is left to apt's own keyrings), Enabled.
deb822() {
  awk '
    function flush(   n, i, j, uris, suites, opts) {
      if (types ~ /(^| )deb( |$)/ && enabled != "no" && uri != "" && suite != "") {
        opts = (signed != "" && signed !~ /BEGIN/) ? "[signed-by=" signed "] " : ""
        n = split(uri, uris, " ")
        split(suite, suites, " ")
        for (i = 1; i <= n; i++)
          for (j in suites) print "deb-src " opts uris[i] " " suites[j] " " comps
      }
      types = uri = suite = comps = signed = enabled = ""; last = ""
    }
    /^[[:space:]]*#/ { next }
    /^[[:space:]]*$/ { flush(); next }
    /^[[:space:]]/ { if (last == "uri") uri = uri " " $0; else if (last == "suite") suite = suite " " $0
                     else if (last == "comps") comps = comps " " $0; next }
    {
      key = tolower($1); sub(/:$/, "", key); value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
      last = ""
      if (key == "types") types = value
      else if (key == "uris") { uri = value; last = "uri" }
      else if (key == "suites") { suite = value; last = "suite" }
      else if (key == "components") { comps = value; last = "comps" }
      else if (key == "signed-by") signed = value
      else if (key == "enabled") enabled = tolower(value)
    }
    END { flush() }
  ' "$1" | sed 's/[[:space:]]\+/ /g'
}

[ -f "$etc/sources.list" ] && oneline "$etc/sources.list"
for f in "$etc"/sources.list.d/*.list; do [ -f "$f" ] && oneline "$f"; done
for f in "$etc"/sources.list.d/*.sources; do [ -f "$f" ] && deb822 "$f"; done
exit 0
