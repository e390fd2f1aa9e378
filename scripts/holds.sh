# The locks that scripts hold on their folders, the build folders and the game's data folders. Sourced by common.sh.
#
# Each lock is the kernel's, an exclusive `flock` on the folder itself, through a descriptor of the folder: nothing
# inside the folder can replace, rename or remove what is locked, and a copy made of second names of its files
# (`cp -al`) is another folder. A file in the folder that names the holder is only a note, written while holding,
# and a command that finds the folder held names the process in it only once the system shows that this process
# holds the lock through a descriptor of its own: never one that has ended.

# holds_lock PID FOLDER: whether the process holds an exclusive lock on the folder, as the details of its
# descriptors show; each lock of an open file is a line there: "lock:	1: FLOCK  ADVISORY  WRITE ...".
holds_lock() {
    local descriptor
    for descriptor in "/proc/$1/fd/"*; do
        if [[ $descriptor -ef $2 ]] &&
            grep -qE '^lock:.* FLOCK .* WRITE ' "/proc/$1/fdinfo/${descriptor##*/}" 2>/dev/null; then
            return 0
        fi
    done
    return 1
}

# noted_holder FOLDER NOTE: prints the first line of the note, whose last number is a process id, when that process
# holds the folder's lock. The note is read without being waited for, and a link in its place is not followed.
noted_holder() {
    local text
    text=$(dd if="$2" iflag=nonblock,nofollow bs=256 count=1 status=none 2>/dev/null | head -n 1) || return 0
    [[ $text =~ ([0-9]+)[^0-9]*$ ]] && holds_lock "${BASH_REMATCH[1]}" "$1" && echo "$text"
    return 0
}

# hold FOLDER: makes the folder this command's, and that of the commands that it starts, until it ends. A command
# that finds another holding it says which, and waits for it to end. The lock is on a descriptor of the folder that
# the command and everything that it starts keep open, so that it is free once the last of them has ended, however
# it ended. The holder's name is in the note `.lock`. In an interactive shell that has sourced this file, `build`
# lets go of its folder as it returns.
declare -A held=()
hold() {
    local folder=$1 lock holder
    [[ " ${THORNWAKE_HELD:-} " != *" $folder "* ]] || return 0
    mkdir -p "$folder"
    exec {lock}<"$folder"
    if ! flock -n "$lock"; then
        holder=$(noted_holder "$folder" "$folder/.lock")
        echo "${folder#"$root"/} is in use by ${holder:-another command}; waiting for it to end" >&2
        run_step flock "$lock"
    fi
    # Whatever else stands in the note's place, a link above all, which the holder's name would be written
    # through, is made anew.
    if [[ -L $folder/.lock || (-e $folder/.lock && ! -f $folder/.lock) ]] ||
        [[ -f $folder/.lock && $(stat -c %h -- "$folder/.lock") != 1 ]]; then
        rm -rf -- "$folder/.lock"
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

# empty_data_folder FOLDER: empties the game's data folder for a run, under the lock that a run of the game takes on
# it, and lets go before the run starts, which takes the lock itself. The folder, which is what is locked, stays;
# anything but a folder in its place is removed, a link itself and never what it leads to. A run of the game that
# holds it keeps all of it: the script then says so, naming the run where the system shows it, and ends with 2, as
# the game itself would.
empty_data_folder() {
    local folder=$1 lock holder
    if [[ -L $folder || (-e $folder && ! -d $folder) ]]; then
        rm -f -- "$folder"
    fi
    mkdir -p "$folder"
    exec {lock}<"$folder"
    if ! flock -n "$lock"; then
        holder=$(noted_holder "$folder" "$folder/gamedata/client.lock")
        echo "${0#"$root"/}: \"$folder\" is in use by another run of the game${holder:+ (process $holder)}" >&2
        exit 2
    fi
    # Through the descriptor that holds the lock, which everything that `find` starts inherits: a folder that
    # has taken the name meanwhile is not the one held, and keeps all that it holds.
    find "/dev/fd/$lock/" -mindepth 1 -maxdepth 1 -exec rm -rf -- {} +
    exec {lock}>&-
}
