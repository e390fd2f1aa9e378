# Sourced by sample/play and scripts/run, which check the file of --script before they build, copy or remove
# anything.

# script_file PATH: fails, saying why, unless the path leads to a plain file that this process can read. A named
# pipe, which the run would wait on as it opened it, a device and a folder are no file to run.
script_file() {
    local path=$1 error
    if [[ -z $path ]]; then
        echo '--script takes a file, not ""' >&2
    elif [[ ! -e $path ]]; then
        echo "--script takes a file, and there is none at \"$path\"" >&2
    elif [[ -d $path ]]; then
        echo "--script takes a file, and \"$path\" is a folder" >&2
    elif [[ ! -f $path ]]; then
        echo "--script takes a file, and \"$path\" is no plain file" >&2
    elif ! error=$( (: <"$path") 2>&1); then
        echo "--script takes a file, and \"$path\" cannot be read: ${error##*: }" >&2
    else
        return 0
    fi
    return 1
}
