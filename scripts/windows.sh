# Sourced by setup.sh: what the windows preset needs. Debian ships no protobuf or GoogleTest built
# for MinGW, so both are cross-built from Debian's sources into build/windows/deps/prefix, once.

windows_build=build/windows
windows_deps=$windows_build/deps
windows_prefix=$windows_deps/prefix

# cross_build <source directory> <name> [<cmake option>...]
cross_build() {
  local source=$1 name=$2
  shift 2
  cmake -S "$source" -B "$windows_deps/$name-build" -G Ninja --log-level=WARNING \
    --toolchain "$PWD/cmake/MinGW.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PWD/$windows_prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" \
    >/dev/null
  nice cmake --build "$windows_deps/$name-build" --parallel "${OMBRIX_JOBS:-4}" >/dev/null
  cmake --install "$windows_deps/$name-build" >/dev/null
}

# Fetches the source package that matches the installed protoc, through a source list of its own
# made from the machine's package sources, so that the system's configuration stays as it is.
fetch_protobuf_source() {
  local apt=$windows_deps/apt
  mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial" "$windows_deps/src"
  local list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $list ]] && sed -n 's/^deb /deb-src /p' "$list"
  done >"$apt/sources/deb-src.list"
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ -f $list ]] && sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources/${list##*/}"
  done
  local options=(-q -o "Dir::Etc::SourceList=$PWD/$apt/sources/deb-src.list"
    -o "Dir::Etc::SourceParts=$PWD/$apt/sources" -o "Dir::State::Lists=$PWD/$apt/lists"
    -o "Dir::Cache=$PWD/$apt/cache" -o "APT::Sandbox::User=root")
  apt-get "${options[@]}" update >/dev/null
  local version
  version=$(dpkg-query -W -f='${Version}' protobuf-compiler)
  (cd "$windows_deps/src" && apt-get "${options[@]}" source --download-only "protobuf=$version" \
    >/dev/null && dpkg-source -x --no-check protobuf_*.dsc protobuf >/dev/null)
}

prepare_windows() {
  install_packages g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev cmake ninja-build \
    protobuf-compiler libflatbuffers-dev flatbuffers-compiler libgtest-dev libgmock-dev
  [[ -f $windows_prefix/.complete ]] && return 0

  echo "Cross-building the dependencies for Windows"
  rm -rf "$windows_deps"
  fetch_protobuf_source
  cross_build "$windows_deps/src/protobuf" protobuf -Dprotobuf_BUILD_TESTS=OFF \
    -Dprotobuf_BUILD_PROTOC_BINARIES=OFF -Dprotobuf_WITH_ZLIB=OFF
  cross_build /usr/src/googletest googletest -Dgtest_disable_pthreads=OFF
  # FlatBuffers' generated code needs only its headers.
  mkdir -p "$windows_prefix/include"
  cp -r /usr/include/flatbuffers "$windows_prefix/include/"
  touch "$windows_prefix/.complete"
}

# A Wine prefix of the build's own, made before the tests run so that no test waits for it.
prepare_wine() {
  export WINEPREFIX=$PWD/$windows_build/wine WINEDEBUG=-all
  [[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
  wineserver --wait
  # Wine's server and services inherit the output of the process that starts them, and ctest waits
  # until that is closed. Started here, and kept for a while after the last process ends, they hold
  # no test's output, and no test waits for them to start or stop.
  wineserver --persistent=30 </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
