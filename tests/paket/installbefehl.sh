#!/usr/bin/env bash
# The install command of the README, run as written, with scripts/package.sh and apt-get
# replaced by stand-ins: when the package build fails, apt-get is not run and the command
# fails; when it succeeds, apt-get is given the package's path.
# Usage: installbefehl.sh README
set -euo pipefail
readme="$1"
# The one line inside the code block that follows the heading of the install section.
befehl="$(awk '/^## Installieren/ {abschnitt = 1; next}
               abschnitt && /^```/ {if (block) exit; block = 1; next}
               block {print}' "$readme")"
if [ -z "$befehl" ] || [ "$(printf '%s\n' "$befehl" | wc -l)" -ne 1 ]; then
  echo "installbefehl: no single command in the install section of $readme" >&2
  exit 1
fi
echo "installbefehl: $befehl"

ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
mkdir -p "$ordner/projekt/scripts" "$ordner/bin"
cat > "$ordner/bin/apt-get" <<'APT'
#!/bin/sh
printf '%s\n' "$*" > "$APT_PROTOKOLL"
APT
chmod +x "$ordner/bin/apt-get"

fehler=0
# $1: what the stand-in package.sh does; $2: the exit status expected; $3: what apt-get
# is expected to be given ("" for not run at all).
pruefe() {
  printf '%s\n' "$1" > "$ordner/projekt/scripts/package.sh"
  rm -f "$ordner/apt"
  status=0
  (cd "$ordner/projekt" && APT_PROTOKOLL="$ordner/apt" PATH="$ordner/bin:$PATH" \
     bash -c "$befehl") >/dev/null 2>&1 || status=$?
  erhalten=""
  [ -f "$ordner/apt" ] && erhalten="$(cat "$ordner/apt")"
  if { [ "$2" = 0 ] && [ "$status" != 0 ]; } || { [ "$2" != 0 ] && [ "$status" = 0 ]; } ||
     [ "$erhalten" != "$3" ]; then
    echo "installbefehl: package.sh '$1': exit status $status, apt-get given '$erhalten'," \
         "expected status $2 and '$3'" >&2
    fehler=1
  fi
}
pruefe 'echo "building" >&2; echo "package: no package was built" >&2; exit 1' 1 ""
pruefe 'echo "building" >&2; exit 2' 1 ""
pruefe 'echo "building" >&2; echo /tmp/knobelfix_1.0_amd64.deb' 0 "install /tmp/knobelfix_1.0_amd64.deb"
exit "$fehler"
