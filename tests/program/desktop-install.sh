#!/bin/sh
# Installs the build under prefixes with a blank and a per cent sign, and reads each desktop
# action's command line as a launcher does by the Desktop Entry specification: it must be the
# program and one argument, an installed example.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# One Exec value split into its arguments, one a line: the string's escapes first, then the
# double quotes with their backslashes, then %% for a per cent sign.
split_exec() {
    perl -e '
        $_ = shift;
        s/\\([s\\ntr])/$1 eq "s" ? " " : $1 eq "\\" ? "\\" : "\\$1"/ge;
        while (length) {
            s/^ +//;
            last unless length;
            if (s/^"((?:[^"\\]|\\.)*)"//) {
                (my $a = $1) =~ s/\\(["`\$\\])/$1/g;
                push @args, $a;
            } elsif (s/^([^ "\\]+)//) {
                push @args, $1;
            } else {
                die "not an argument: $_\n";
            }
        }
        s/%%/%/g for @args;
        print "$_\n" for @args;
    ' "$1"
}

for name in "my apps" "50% off"; do
    prefix="$root/$name"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    entry=$(echo "$prefix"/share/applications/*.desktop)
    if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
    actions=0
    # The actions follow the main entry, whose own Exec takes the file chosen (%f).
    while IFS= read -r line; do
        args=$(split_exec "$line")
        [ "$(printf '%s\n' "$args" | wc -l)" -eq 2 ] || { echo "not two arguments: $line"; exit 1; }
        [ "$(printf '%s\n' "$args" | head -n 1)" = ripplewalk ] || { echo "not the program: $line"; exit 1; }
        file=$(printf '%s\n' "$args" | tail -n 1)
        case "$file" in
            "$prefix"/share/ripplewalk/examples/*.field) [ -f "$file" ] || { echo "no such example: $file"; exit 1; } ;;
            *) echo "not an installed example: $file"; exit 1 ;;
        esac
        actions=$((actions + 1))
    done <<END
$(sed -n '/^\[Desktop Action/,$ s/^Exec=//p' "$entry")
END
    [ "$actions" -ge 4 ] || { echo "$actions actions under '$name'"; exit 1; }
done
echo "every desktop action opens an installed example"
