# Sourced by the scripts that name the version (the release zip, the window
# captions they wait for): sets JIX_VERSION from the project version in
# CMakeLists.txt, the version's one definition.
JIX_VERSION="$(sed -n 's/^project(Jix VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")"
if [ -z "$JIX_VERSION" ]; then
  echo "no project version in CMakeLists.txt" >&2
  return 1 2>/dev/null || exit 1
fi
