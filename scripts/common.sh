# Shared by the scripts beside it. JOBS sets how many compilers and tests run at once.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"
source "$(dirname "${BASH_SOURCE[0]}")/holds.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# Installs whatever the machine lacks of the packages in packages.txt, and of those given as arguments.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(printf '%s\n' "$@" | cat "$root/scripts/packages.txt" - | grep -Ev '^(#|$)')
    ((${#missing[@]})) || return 0

    echo "Installing the Debian packages ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# `keep`, which runs every program that a script starts, is written in Python.
command -v python3 >/dev/null || install_packages

# Boils the build's output down to one line that grows by tenths, and whatever the tools had to say. A build with
# little to do prints nothing.
show_progress() {
    local line tenths shown= messages=()
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            ((BASH_REMATCH[2] >= 10)) || continue
            [[ $shown ]] || printf 'Building:'
            tenths=$((10 * BASH_REMATCH[1] / BASH_REMATCH[2]))
            ((tenths <= ${shown:=0})) || printf ' %d%%' $(((shown = tenths) * 10))
        elif [[ $line != '-- '* && $line != 'ninja: no work to do.' ]]; then
            messages+=("$line")
        fi
    done
    [[ -z $shown ]] || echo
    ((${#messages[@]} == 0)) || printf '%s\n' "${messages[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1 status=0
    shift
    install_packages
    hold "$root/build/$preset"
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        run_step --group --out /dev/null env -C "$root" cmake --preset "$preset" --log-level=WARNING || exit
    fi
    NINJA_STATUS='[%f/%t] ' run_through show_progress --group --err /dev/stdout \
        env -C "$root" cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"} || status=$?
    [[ -z $signalled ]] || exit "$signalled"
    [[ $- != *i* ]] || let_go "$root/build/$preset"
    return "$status"
}
