#!/usr/bin/env bash
# seal_db.sh FILE.fdb
# Finishes the content database data.fdb once it is filled: records the size
# it was built with (the sequence BUILT_SIZE, which the program compares with
# the file it finds, so that a file cut short is refused at start) and makes
# it a read-only database, so that the engine never writes to it again (not
# even its header when the program attaches it).
set -euo pipefail
db=$(realpath "$1")
export FIREBIRD_LOCK=${FIREBIRD_LOCK:-$(dirname "$db")/.fblock}
mkdir -p "$FIREBIRD_LOCK"
size() { stat -c %s "$db"; }
# Setting the sequence changes a page in place; the size is set again should
# the file have grown meanwhile.
for attempt in 1 2 3; do
  built=$(size)
  echo "SET GENERATOR built_size TO $built; COMMIT;" |
    isql-fb -q -bail -user SYSDBA -password mirvel "$db"
  [[ $(size) == "$built" ]] && break
done
[[ $(size) == "$built" ]] || { echo "seal_db.sh: the size of $db does not settle" >&2; exit 1; }
gfix -user SYSDBA -password mirvel -mode read_only "$db"
[[ $(size) == "$built" ]] || { echo "seal_db.sh: $db changed its size when made read-only" >&2; exit 1; }
