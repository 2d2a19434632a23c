# What the scripts share. They run from the top of the source tree, wherever they were called from.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [GROUP...]: installs what is missing of the group "play" and of those named, from packages.txt.
install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(awk -v groups=" play $* " 'index(groups, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' \
        scripts/packages.txt | sort -u)

    if ! command -v apt-get > /dev/null; then
        echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo > /dev/null || { echo "There is no sudo here: ask root to install them." >&2; exit 1; }
        as_root=(sudo)
    fi
    # One unreachable third-party source must not keep Debian's own packages out.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DZORVALTA_TESTS=OFF -DZORVALTA_BENCH=OFF "$@"
    cmake --build "$folder"
}
