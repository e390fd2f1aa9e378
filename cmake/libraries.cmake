# The system's libraries, each as a target `lib::<name>`. scripts/packages.txt names their packages.
# Header-only ones (asio, CLI11, glm, nlohmann-json, pcg, stb) lie on the default include path.

find_package(PkgConfig REQUIRED)

function(thornwake_import name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

# For a library that comes without a pkg-config file.
function(thornwake_import_file name library)
    find_library(${name}_LIBRARY ${library} REQUIRED)
    add_library(lib::${name} UNKNOWN IMPORTED GLOBAL)
    set_target_properties(lib::${name} PROPERTIES IMPORTED_LOCATION ${${name}_LIBRARY})
endfunction()

thornwake_import_file(detour Detour)
thornwake_import_file(recast Recast)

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
