#!/usr/bin/env bash
# Writes, beside the release zip, SHA256SUMS (the zip's SHA-256 as
# sha256sum -c reads it), the winget manifest set (version, installer and
# default-locale files) and Scoop's jix.json, from the templates in
# packaging/ with the version, the zip's address and its hash filled in.
#
#   scripts/release_manifests.sh ZIP VERSION RELEASE_URL     (scripts/dist.sh runs it)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
zip="$1" version="$2" release_url="${3%/}"
# The winget manifest schema the templates follow.
manifest_version="1.12.0"

dist="$(dirname "$zip")"
name="$(basename "$zip")"
hash="$(sha256sum "$zip" | cut -d' ' -f1)"
(cd "$dist" && sha256sum "$name" >SHA256SUMS)

fill() {  # template -> file, with every placeholder replaced
  sed -e "s|@VERSION@|$version|g" -e "s|@MANIFEST_VERSION@|$manifest_version|g" \
      -e "s|@RELEASE_URL@|$release_url|g" -e "s|@URL@|$release_url/$name|g" \
      -e "s|@SHA256@|${hash^^}|g" -e "s|@SHA256_LOWER@|$hash|g" "$1" >"$2"
  if grep -q '@[A-Z_0-9]*@' "$2"; then
    echo "release: $2 keeps a placeholder: $(grep -o '@[A-Z_0-9]*@' "$2" | head -n 1)" >&2
    exit 1
  fi
}

# The layout of the community repository: manifests/<letter>/<publisher>/<name>/<version>/.
winget="$dist/winget/manifests/p/Prallow/Jix/$version"
rm -rf "$dist/winget"
mkdir -p "$winget" "$dist/scoop"
for template in "$root"/packaging/winget/*.yaml; do
  fill "$template" "$winget/$(basename "$template")"
done
fill "$root/packaging/scoop/jix.json" "$dist/scoop/jix.json"
echo "Checksums: $dist/SHA256SUMS; manifests: $dist/winget/, $dist/scoop/jix.json"
