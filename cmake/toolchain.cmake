# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# No fused multiply-add: floating-point results must be the same on every processor.
add_compile_options(-pthread -ffp-contract=off)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers -Werror)
add_link_options(-pthread)

if(THORNWAKE_SANITIZERS)
    add_compile_options(-fsanitize=${THORNWAKE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${THORNWAKE_SANITIZERS})
    # Checks on each pointer use would triple the size of the code; the address sanitizer reports bad
    # pointers anyway.
    add_compile_options(-fno-sanitize=null,pointer-overflow,vptr,alignment)
else()
    # g++ 12 reports impossible overlaps and overruns inside std::string when it optimises.
    add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(THORNWAKE_SHARED)
    # Everything, so that one precompiled header serves the shared library and the programs alike.
    add_compile_options(-fPIC)
endif()
if(THORNWAKE_SANITIZERS STREQUAL "thread")
    add_compile_options(-Wno-tsan) # asio uses fences.
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Relative paths let several checkouts share one cache; the rest lets it take precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

if(THORNWAKE_SANITIZERS)
    # The sanitized builds link some seventy programs against one large library, which gold does in seconds.
    # Debian 12's mold is not used: it hangs in its allocator on some of these links, and now and then starts
    # the RELRO segment on an unmapped page.
    add_link_options(-fuse-ld=gold)
endif()

# A sanitized link of the whole client takes a lot of memory.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS links=4)
set(CMAKE_JOB_POOL_LINK links)
