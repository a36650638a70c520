# The browser build's libraries, under the same target names as the desktop's packages, so that
# the layers' CMake files link them unchanged. scripts/web-tools builds them for WebAssembly
# from Debian's source packages into HOLE_WEB_DEPS; the header-only ones are the -dev packages'.
set(HOLE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps" CACHE PATH
    "Folder of the libraries built for the browser (scripts/web-tools)")
set(prefix "${HOLE_WEB_DEPS}/prefix")
if(NOT EXISTS "${prefix}/lib/libSDL2.a" OR NOT EXISTS "${prefix}/include/sqlite3.c")
  message(FATAL_ERROR "The browser's libraries are missing from ${HOLE_WEB_DEPS}: run scripts/web-tools")
endif()
enable_language(C)

# libc++ 13 lacks parts of C++20 that the game uses; web/toolchain fills them in.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-isystem ${CMAKE_SOURCE_DIR}/web/toolchain>"
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/web/toolchain/LibraryGaps.h>"
  -fwasm-exceptions)
# The game's exceptions are WebAssembly's own (the browser's loop runs the frames, see
# engine/render/web/FrameLoop.cpp). The web build and its libraries are built for size
# (MinSizeRel) to keep the download small.
add_link_options(-fwasm-exceptions)

function(hole_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE "${prefix}/include" ${ARGN})
endfunction()

foreach(header_only glm::glm CLI11::CLI11 PkgConfig::STB)
  hole_web_target(${header_only})
endforeach()

hole_web_target(SDL2::SDL2 "${prefix}/include/SDL2")
target_link_libraries(SDL2::SDL2 INTERFACE "${prefix}/lib/libSDL2.a")
hole_web_target(SDL2_mixer::SDL2_mixer "${prefix}/include/SDL2")
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE "${prefix}/lib/libSDL2_mixer.a" SDL2::SDL2)

hole_web_target(PkgConfig::BULLET "${prefix}/include/bullet")
target_link_libraries(PkgConfig::BULLET INTERFACE "${prefix}/lib/libBulletDynamics.a"
                      "${prefix}/lib/libBulletCollision.a" "${prefix}/lib/libLinearMath.a")

# SQLite without the write-ahead log, whose shared-memory index the browser's file system
# cannot map; the store then keeps a rollback journal, committed per write as before.
add_library(web_sqlite STATIC "${prefix}/include/sqlite3.c")
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_WAL SQLITE_THREADSAFE=0
                           SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(web_sqlite PRIVATE -w)
hole_web_target(SQLite::SQLite3)
target_link_libraries(SQLite::SQLite3 INTERFACE web_sqlite)

# Dear ImGui from Debian's source package, its backends for SDL2 and WebGL 2 (OpenGL ES 3).
set(imgui "${HOLE_WEB_DEPS}/src/imgui")
add_library(web_imgui STATIC "${imgui}/imgui.cpp" "${imgui}/imgui_draw.cpp"
            "${imgui}/imgui_tables.cpp" "${imgui}/imgui_widgets.cpp"
            "${imgui}/backends/imgui_impl_sdl.cpp" "${imgui}/backends/imgui_impl_opengl3.cpp")
target_include_directories(web_imgui SYSTEM PUBLIC "${imgui}" "${imgui}/backends")
target_compile_definitions(web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_compile_options(web_imgui PRIVATE -w)
target_link_libraries(web_imgui PRIVATE SDL2::SDL2)
hole_web_target(PkgConfig::IMGUI)
target_link_libraries(PkgConfig::IMGUI INTERFACE web_imgui)

add_library(web_stb STATIC "${CMAKE_SOURCE_DIR}/web/toolchain/StbImplementation.c")
target_include_directories(web_stb SYSTEM PRIVATE "${prefix}/include")
target_compile_options(web_stb PRIVATE -w)
target_link_libraries(PkgConfig::STB INTERFACE web_stb)
