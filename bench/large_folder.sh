#!/usr/bin/env bash
# Start-up of the FileListBox lesson in a temporary folder of many files.
# usage: bench/large_folder.sh [FILES] [RUNS]      (default 100000, 5)
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
seq -f 'Holiday picture %06.0f.jpg' "${1:-100000}" | xargs -d '\n' touch
"$bench/startup.sh" "${2:-5}" filelistboxlesson
