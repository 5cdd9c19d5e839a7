# How a folder of src/ becomes a target. A target takes every source file of its folder.

set(PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Everything in the program folder, and nothing of the tests.
add_custom_target(program ALL)
# What the compiler needs beside the checked-in sources; clang-tidy runs after it.
add_custom_target(generated_sources)

# add_subfolders(): adds each folder below the current one that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# add_precompiled_header(NAME HEADERS header... LINK library...): a header set that other targets reuse.
function(add_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK;OPTIONS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/empty.cpp)
    list(TRANSFORM arg_HEADERS REPLACE ".+" "<\\0>")
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_link_libraries(${name} PRIVATE ${arg_LINK} fmt::fmt)
endfunction()

set(CORE_HEADERS algorithm array atomic chrono condition_variable filesystem functional map memory mutex optional set
    span string thread unordered_map variant vector fmt/format.h QCoreApplication QDateTime QObject QStringList QVariant)
set(WIDGET_HEADERS ${CORE_HEADERS} QApplication QBoxLayout QCheckBox QComboBox QDialog QFormLayout QGroupBox QLabel
    QLineEdit QListWidget QMenu QPainter QPushButton QSpinBox QTreeWidget)
add_precompiled_header(pch_core HEADERS ${CORE_HEADERS} LINK Qt6::Core)
add_precompiled_header(pch_widgets HEADERS ${WIDGET_HEADERS} LINK Qt6::Widgets)

# Gives TARGET the sources of the current folder, and runs moc where a header asks for it.
function(add_folder_sources target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    foreach(source ${sources})
        file(STRINGS ${source} needs_moc REGEX "^ +Q_OBJECT$" LIMIT_COUNT 1)
        if(needs_moc)
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
        endif()
    endforeach()
endfunction()

# add_component(NAME STATIC|SHARED|MODULE|PROGRAM [WIDGETS] [OUTPUT_NAME file] [LINK target...] [PACKAGES module...])
#
# A library that holds process-wide state, or that several programs or plug-ins use, is SHARED. Only a
# component with WIDGETS can include Qt's widgets. PACKAGES names pkg-config modules.
function(add_component name kind)
    cmake_parse_arguments(arg "WIDGETS" "OUTPUT_NAME" "LINK;PACKAGES" ${ARGN})
    if(kind STREQUAL "PROGRAM")
        add_executable(${name})
    else()
        add_library(${name} ${kind})
    endif()
    add_folder_sources(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINK} Qt6::Core fmt::fmt)

    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET ${arg_PACKAGES})
        target_link_libraries(${name} PUBLIC PkgConfig::${name}_packages)
    endif()
    if(arg_OUTPUT_NAME)
        set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})
    endif()
    if(kind STREQUAL "MODULE")
        set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
    endif()
    if(NOT kind STREQUAL "STATIC")
        set_target_properties(${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR} LIBRARY_OUTPUT_DIRECTORY ${PROGRAM_DIR}
            BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
        add_dependencies(program ${name})
    endif()
endfunction()

# add_probe(NAME [LINK target...] [PACKAGES module...]): the plug-in NAME.so, with pictures/probes/NAME.svg inside.
function(add_probe name)
    cmake_parse_arguments(arg "" "" "LINK;PACKAGES" ${ARGN})
    add_component(${name} MODULE WIDGETS LINK probeframework ${arg_LINK} PACKAGES ${arg_PACKAGES})
    # Its code stays mapped after dlclose: Qt, and a notice still on show, may point into it.
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)

    set(picture ${PROJECT_SOURCE_DIR}/resources/pictures/probes/${name}.svg)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture})
    file(READ ${picture} svg)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/ProbeResources.cpp.in ProbeResources.cpp @ONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ProbeResources.cpp)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/ProbeResources.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
