# Sourced by the scripts that build for the browser: Debian's emscripten, made
# usable by a user and by Qt's CMake helpers. Sets EM_CACHE, NODE_PATH, EMSDK
# and web_toolchain (emscripten's CMake toolchain file).
#
# Debian ships emscripten's system libraries prebuilt in a frozen cache under
# /usr/share; emcc needs a cache it may write to, so that one is copied once
# into ours (about 750 MB). Qt's helpers read the emsdk layout from $EMSDK: a
# folder whose .emscripten names a root holding emcc is all they look at.
web_emscripten=/usr/share/emscripten
web_toolchain="$web_emscripten/cmake/Modules/Platform/Emscripten.cmake"
web_cache="${XDG_CACHE_HOME:-$HOME/.cache}/vodrin"
web_emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"

export EM_CACHE="$web_cache/emscripten-$web_emscripten_version/cache"
if [[ ! -f $EM_CACHE/.copied ]]; then
  echo "web: copying emscripten's prebuilt libraries to $EM_CACHE" >&2
  rm -rf "$EM_CACHE"
  mkdir -p "$(dirname "$EM_CACHE")"
  cp -a "$web_emscripten/cache" "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi

export EMSDK="$web_cache/emscripten-$web_emscripten_version/emsdk"
# They take the root as a folder below $EMSDK.
if [[ ! -x $EMSDK/em/emcc || $(cat "$EMSDK/.emscripten" 2>/dev/null) != "EMSCRIPTEN_ROOT = 'em'" ]]; then
  mkdir -p "$EMSDK/em"
  ln -sfn /usr/bin/emcc "$EMSDK/em/emcc"
  echo "EMSCRIPTEN_ROOT = 'em'" >"$EMSDK/.emscripten"
fi

# emcc is a Python program run by the python3 on the PATH: Debian's own,
# which it is packaged for, also where another python3 comes first.
export EMSDK_PYTHON=/usr/bin/python3

# emcc runs its JavaScript parts with node and needs Debian's acorn, which
# a node from elsewhere on the PATH does not find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
