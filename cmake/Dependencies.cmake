# Finds the Debian packages the project builds on and exposes each as an
# imported target named deps::<name>, so module CMake files stay short.
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(Threads REQUIRED)

pkg_check_modules(GLUT REQUIRED IMPORTED_TARGET glut)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREENECT REQUIRED IMPORTED_TARGET libfreenect)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
find_package(Poco REQUIRED COMPONENTS Foundation)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# FreeImage and OpenCV ship neither a pkg-config file nor a CMake package in
# the Debian packages used here (only core and imgproc are
# installed), so they are located by hand.
find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(deps_freeimage INTERFACE)
target_include_directories(deps_freeimage SYSTEM INTERFACE ${FREEIMAGE_INCLUDE_DIR})
target_link_libraries(deps_freeimage INTERFACE ${FREEIMAGE_LIBRARY})
add_library(deps::freeimage ALIAS deps_freeimage)

find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    add_library(deps_opencv_${module} INTERFACE)
    target_include_directories(deps_opencv_${module} SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
    target_link_libraries(deps_opencv_${module} INTERFACE ${OPENCV_${module}_LIBRARY})
    add_library(deps::opencv_${module} ALIAS deps_opencv_${module})
endforeach()
target_link_libraries(deps_opencv_imgproc INTERFACE deps::opencv_core)

add_library(deps::gl ALIAS OpenGL::GL)
add_library(deps::glut ALIAS PkgConfig::GLUT)
add_library(deps::glew ALIAS PkgConfig::GLEW)
add_library(deps::glu ALIAS PkgConfig::GLU)
add_library(deps::freetype ALIAS PkgConfig::FREETYPE)
add_library(deps::sdl2_mixer ALIAS PkgConfig::SDL2_MIXER)
add_library(deps::freenect ALIAS PkgConfig::FREENECT)
add_library(deps::tinyxml ALIAS PkgConfig::TINYXML)
add_library(deps::poco ALIAS Poco::Foundation)

# The folder fakenect, libfreenect's simulator, keeps its drop-in library in.
set(FAKENECT_LIBRARY_DIR "/usr/lib/x86_64-linux-gnu/fakenect" CACHE PATH
    "Folder holding fakenect's libfreenect.so")
