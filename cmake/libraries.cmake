# The system's libraries, each as a target `lib::<name>`. scripts/packages.txt names their packages.
# Header-only ones (asio, CLI11, glm, nlohmann-json, pcg, stb) lie on the default include path.

find_package(PkgConfig REQUIRED)

function(thornwake_import name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

thornwake_import(box2d box2d)
thornwake_import(crypto libcrypto)
thornwake_import(curl libcurl)
thornwake_import(fmt fmt)
thornwake_import(httplib cpp-httplib)
# The C++ build, in which a Lua error unwinds the stack and so runs destructors.
thornwake_import(lua lua5.4-c++)
thornwake_import(pugixml pugixml)
thornwake_import(sqlite sqlite3)
thornwake_import(stb stb)
thornwake_import(utf8proc libutf8proc)
thornwake_import(zip libzip)
thornwake_import(zlib zlib)
