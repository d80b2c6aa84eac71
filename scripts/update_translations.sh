#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation files up to date with the texts of the sources. The
# texts are the Russian ones in tr(), QCoreApplication::translate() and
# QT_TRANSLATE_NOOP() under ui/, and in ORLEK2_TRANSLATE_NOOP(), its spelling
# in the Qt-free code of ui/views/, form/ (the tables of the form), app/ (the
# rules and words both faces share) and web/ (the web page); lupdate writes
# them into
# translations/orlek2_<code>.ts, keeps every translation already made, adds
# the new texts marked unfinished and drops the texts that are gone.
#
#   scripts/update_translations.sh          every translations/orlek2_*.ts
#   scripts/update_translations.sh de       that language's file, made when missing
#   scripts/update_translations.sh --check  changes nothing; fails, listing them,
#                                           when a text of the sources has no
#                                           finished translation in some file
#
# After an update, translate the texts it lists (Qt Linguist:
# `linguist translations/orlek2_en.ts`, or by hand in the file) and build: the
# build compiles the files into the program.
#
# LUPDATE names lupdate, TS_CHECK the checker the build makes
# (build/orlek2-ts-check), when they are elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
  for candidate in "$bins/lupdate" /usr/lib/qt6/bin/lupdate; do
    if [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
  echo "update_translations: lupdate of Qt 6 not found (scripts/deps.sh installs it)" >&2
  exit 2
fi
checker=${TS_CHECK:-build/orlek2-ts-check}

# lupdate over the sources into one .ts file, its language from its name;
# further options after the file's name.
update() {
  local ts=$1 code
  code=$(basename "$ts" .ts)
  code=${code#orlek2_}
  "$lupdate" "${@:2}" -I . -source-language ru_RU -target-language "$code" \
    -tr-function-alias QT_TRANSLATE_NOOP+=ORLEK2_TRANSLATE_NOOP \
    -extensions cpp,h -locations none app ui form web -ts "$ts"
}

shopt -s nullglob
case "${1:-}" in
  --check)
    files=(translations/orlek2_*.ts)
    if [ ${#files[@]} -eq 0 ]; then
      echo "update_translations: no translations/orlek2_*.ts" >&2
      exit 1
    fi
    if [ ! -x "$checker" ]; then
      echo "update_translations: $checker not found: build first" >&2
      exit 2
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    copies=()
    # Texts gone from the sources stay in the copies, marked vanished, so that
    # the check names them too.
    for ts in "${files[@]}"; do
      cp "$ts" "$work/"
      update "$work/$(basename "$ts")" -silent
      copies+=("$work/$(basename "$ts")")
    done
    # The names of the files in the repository in the report.
    status=0
    "$checker" "${copies[@]}" > "$work/report" || status=$?
    sed "s|$work/|translations/|" "$work/report"
    if [ $status -ne 0 ]; then
      echo "update_translations: run scripts/update_translations.sh," \
        "then translate the texts listed" >&2
    fi
    exit $status
    ;;
  -h | --help)
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
    exit 0
    ;;
  -*)
    echo "update_translations: unknown option $1 (see --help)" >&2
    exit 2
    ;;
  "")
    files=(translations/orlek2_*.ts)
    if [ ${#files[@]} -eq 0 ]; then
      echo "update_translations: no translations/orlek2_*.ts; give a language code to make one" >&2
      exit 1
    fi
    ;;
  *)
    if [[ ! "$1" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
      echo "update_translations: \"$1\" is not a language code such as de or pt_BR" >&2
      exit 2
    fi
    mkdir -p translations
    files=("translations/orlek2_$1.ts")
    ;;
esac

for ts in "${files[@]}"; do
  update "$ts" -no-obsolete
done
if [ -x "$checker" ]; then
  "$checker" "${files[@]}" || echo "update_translations: translate the texts listed above"
fi
