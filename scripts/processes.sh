# Programs that a script starts and ends, whichever of its processes a signal reaches. Sourced by common.sh, and by
# the scripts that do without it.
#
# `start` puts each program in a session of its own, so that a terminal's Ctrl-C or a signal to this script's
# group reaches it only through the script, once. A SIGINT, SIGTERM or SIGHUP that the script gets is passed on to
# the program that `finish` waits for, again for every one that follows, and once that program has ended the
# script ends with 128 plus the signal's number. One that comes while the script waits for none ends it at once.
# On its way out, the script sends SIGTERM to each program that it started and that still runs, and waits for it;
# a script that is killed outright has each of them sent SIGTERM by the system. Whatever a program leaves in its
# session is killed once it has ended, and so is what leaves its session, in a script that has called
# `reap_orphans`.

owned=()   # What `start` started and `finish` has not yet seen end.
grouped=() # Those of them that take a signal as a whole group.
waiting=   # The one that `finish` waits for.
starting=  # Set while `start` has a program that `owned` may not hold yet.
ending=    # Set once the script is on its way out.
signalled= # 128 plus the number of the first signal.

# pass_on NAME NUMBER
pass_on() {
    signalled=${signalled:-$((128 + $2))}
    if [[ $waiting ]]; then
        pass_to "$1" "$waiting"
    elif [[ -z $starting && -z $ending ]]; then
        exit "$signalled"
    fi
}
trap 'pass_on INT 2' INT
trap 'pass_on TERM 15' TERM
trap 'pass_on HUP 1' HUP

# pass_to SIGNAL PID: to the program, or to its whole group if it was started so. Its statuses are given outright:
# in a trap, a bare `return` would give that of the command that the signal cut short, and `set -e` would end the
# script there, without waiting.
pass_to() {
    if [[ " ${grouped[*]} " == *" $2 "* ]]; then
        kill -s "$1" -- "-$2" 2>/dev/null && return 0
    fi
    kill -s "$1" "$2" 2>/dev/null || true
}

# start [--group] [--in FILE] [--out FILE] [--err FILE] COMMAND [ARGUMENT...]: starts the command in the background,
# in a session of its own, and sets `$!`. --group passes signals to the session's whole group, for a program that
# does not pass them on to its own, as `cmake --build` does not. The others redirect its standard streams from the
# program's own process, where opening a named pipe waits for the other end without holding the script. It starts
# nothing once a signal has come, and ends the script instead.
start() {
    local group='' in='' out='' err=''
    while [[ $1 == --* ]]; do
        case $1 in
        --group) group=1 ;;
        --in | --out | --err) local "${1#--}=$2" && shift ;;
        esac
        shift
    done
    starting=1
    [[ -z $signalled ]] || exit "$signalled"
    # The subshell has the default action for SIGINT, which a program started with `&` alone would ignore.
    (
        [[ -z $in ]] || exec <"$in"
        [[ -z $out ]] || exec >"$out"
        [[ -z $err ]] || exec 2>"$err"
        exec setsid setpriv --pdeathsig TERM "$@"
    ) &
    owned+=("$!")
    [[ -z $group ]] || grouped+=("$!")
    starting=
    [[ -z $signalled ]] || exit "$signalled"
}

# run_through FILTER [START OPTION...] COMMAND [ARGUMENT...]: runs the command as `start` and `finish` do, with its
# output through the filter, a command without arguments or a function, which is waited for too. The filter runs in
# the script's session and ignores the signals that end the command, so that it shows all that the command says as
# it ends. The status is the command's.
run_through() {
    local filter=$1 through copy status=0
    shift
    exec {through}> >(
        trap '' INT TERM HUP
        "$filter"
    )
    copy=$!
    start "$@" >&"$through"
    finish "$!" || status=$?
    exec {through}>&-
    wait "$copy"
    return "$status"
}

# run_step [START OPTION...] COMMAND [ARGUMENT...]: runs a step of the script as `start` and `finish` do. In the
# foreground, bash would hold a signal back until the step had ended, and pass it on to nothing. Once the step has
# ended, a signal that came meanwhile ends the script. The status is the step's.
run_step() {
    local status=0
    start "$@"
    finish "$!" || status=$?
    [[ -z $signalled ]] || exit "$signalled"
    return "$status"
}

# finish PID: waits for a program that `start` started to end, however many signals come meanwhile, then kills what
# it leaves. The status is the program's.
finish() {
    local status
    waiting=$1
    while :; do
        status=0
        wait "$1" 2>/dev/null || status=$? # Without bash's own word on a program that a signal ended.
        kill -0 "$1" 2>/dev/null || break
    done
    waiting=
    kill -KILL -- "-$1" 2>/dev/null || true
    drop owned "$1"
    drop grouped "$1"
    end_orphans
    return "$status"
}

# drop ARRAY PID
drop() {
    local -n from=$1
    local kept=() pid
    for pid in "${from[@]}"; do
        [[ $pid == "$2" ]] || kept+=("$pid")
    done
    from=("${kept[@]}")
}

# end_owned [COMMAND...]: what the script does as it ends. Each program that still runs gets SIGTERM, and the script
# waits for them, passing on whatever signal comes meanwhile; then it runs the command, which cleans up, and ends
# with its own status, or with 128 plus the number of the signal that came. A script that sets a trap of its own on
# EXIT calls this there.
end_owned() {
    local status=$? pid
    ending=1
    for pid in "${owned[@]}"; do
        pass_to TERM "$pid"
    done
    for pid in "${owned[@]}"; do
        finish "$pid" || true
    done
    (($# == 0)) || "$@" || true
    exit "${signalled:-$status}"
}
trap end_owned EXIT

# reap_orphans "$@": makes this script the reaper of the processes that its programs leave, so that one that has left
# their session, and whose parent has ended, comes to the script to be killed. It starts the script again, as the
# same process, and so comes first, with the script's arguments.
reap_orphans() {
    if [[ ${THORNWAKE_REAPER:-} == "$$" ]]; then
        unset THORNWAKE_REAPER
        return
    fi
    export THORNWAKE_REAPER=$$
    exec python3 -c '
import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit(f"{sys.argv[1]}: cannot reap orphans: {os.strerror(ctypes.get_errno())}")
os.execv(sys.argv[1], sys.argv[1:])' "$0" "$@"
}

# Kills every child of the script that runs in a session of another's: one that it has reaped. The script's own
# children, such as a process substitution, are in its session, and a program that `start` started has one of its
# own, which nothing that the program starts can leave for the script's. The children of those killed come to the
# script in turn as they end.
end_orphans() {
    local children child session left=1
    read_stat $$
    session=${stat[3]}
    while ((left)); do
        left=0
        read -ra children <"/proc/$$/task/$$/children" || true
        for child in "${children[@]}"; do
            [[ " ${owned[*]} " != *" $child "* ]] || continue
            read_stat "$child" || continue
            [[ ${stat[0]} != Z && ${stat[3]} != "$session" ]] || continue # Ended, or the script's own.
            kill -KILL -- "-$child" 2>/dev/null || true
            kill -KILL "$child" 2>/dev/null || true
            left=1
        done
        ((left == 0)) || sleep 0.05
    done
}

# read_stat PID: sets `stat` to the process's state, parent, group and session, and fails when it has gone.
read_stat() {
    local line
    read -r line 2>/dev/null <"/proc/$1/stat" || return 1
    read -ra stat <<<"${line##*") "}"
}
