# Programs that a script starts and ends, whichever of its processes a signal reaches. Sourced by common.sh, and by
# the scripts that do without it.
#
# `start` runs each program through `keep`, beside this file, in a session of its own, so that a terminal's Ctrl-C
# or a signal to this script's group reaches it only through the script, once. A SIGINT, SIGTERM or SIGHUP that
# the script gets is passed on to the program that `finish` waits for, again for every one that follows, and once
# that program has ended the script ends with 128 plus the signal's number. One that comes while the script waits
# for none ends it at once. On its way out, the script sends SIGTERM to each program that it started and that
# still runs, and waits for it. `keep` reaps whatever the program starts, wherever it goes, and kills what is left
# once the program has ended; when the script is killed outright, it sends the program's group SIGTERM, and
# SIGKILL to all that is left 2 seconds later.

keeper=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/keep
owned=()   # What `start` started and `finish` has not yet seen end.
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

# pass_to SIGNAL PID: to the program's `keep`, which passes it on. Its status is given outright: in a trap, a bare
# `return` would give that of the command that the signal cut short, and `set -e` would end the script there,
# without waiting.
pass_to() {
    kill -s "$1" "$2" 2>/dev/null || true
}

# start [--group] [--in FILE] [--out FILE] [--err FILE] COMMAND [ARGUMENT...]: starts the command in the background,
# through `keep`, in a session of its own, and sets `$!`. --group passes signals to the program's whole group, for
# a program that does not pass them on to its own, as `cmake --build` does not. The others redirect its standard
# streams from the program's own process, where opening a named pipe waits for the other end without holding the
# script. It starts nothing once a signal has come, and ends the script instead.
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
        exec setsid "$keeper" ${group:+--group} --parent $$ -- "$@"
    ) &
    owned+=("$!")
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

# finish PID: waits for a program that `start` started to end, however many signals come meanwhile, and for `keep`
# to kill what it leaves. The status is the program's.
finish() {
    local status
    waiting=$1
    while :; do
        status=0
        wait "$1" 2>/dev/null || status=$? # Without bash's own word on a program that a signal ended.
        kill -0 "$1" 2>/dev/null || break
    done
    waiting=
    drop owned "$1"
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
