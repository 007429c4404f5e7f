# Sourced by the set-up commands: installs the Debian packages named in the given lists that
# are missing (as root), or prints the one apt-get line to run and stops.
ensure_packages() {
    local wanted=() missing=() list pkg
    for list in "$@"; do
        while read -r pkg; do
            pkg=${pkg%%#*}
            pkg=${pkg//[[:space:]]/}
            [ -n "$pkg" ] && wanted+=("$pkg")
        done <"$list"
    done
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "missing packages; run this first:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}
