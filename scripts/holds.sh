# The locks that scripts hold on their folders. Sourced by common.sh.

# hold FOLDER: makes the folder this command's, and that of the commands that it starts, until it ends. A command
# that finds another holding it says which, and waits for it to end. The lock is the kernel's, on a file that the
# command and everything that it starts keep open, so that it is free once the last of them has ended, however it
# ended. In an interactive shell that has sourced this file, `build` lets go of its folder as it returns.
declare -A held=()
hold() {
    local folder=$1 lock holder
    [[ " ${THORNWAKE_HELD:-} " != *" $folder "* ]] || return 0
    mkdir -p "$folder"
    # Whatever else stands in the lock file's place, a link above all, which the holder's name would be written
    # through, is made anew.
    if [[ -L $folder/.lock || (-e $folder/.lock && ! -f $folder/.lock) ]] ||
        [[ -f $folder/.lock && $(stat -c %h -- "$folder/.lock") != 1 ]]; then
        rm -rf -- "$folder/.lock"
    fi
    exec {lock}>>"$folder/.lock"
    if ! flock -n "$lock"; then
        holder=$(<"$folder/.lock") || true
        echo "${folder#"$root"/} is in use by ${holder:-another command}; waiting for it to end" >&2
        run_step flock "$lock"
    fi
    echo "${0#"$root"/} (process $$)" >"$folder/.lock"
    held[$folder]=$lock
    export THORNWAKE_HELD="${THORNWAKE_HELD:-} $folder"
}

# let_go FOLDER: ends a hold of this command's.
let_go() {
    local lock=${held[$1]:-}
    [[ $lock ]] || return 0
    exec {lock}>&-
    unset "held[$1]"
    THORNWAKE_HELD=${THORNWAKE_HELD/ "$1"/}
}
