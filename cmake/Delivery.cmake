# How the files of resources/ reach the program folder.

# add_delivery(NAME FILE...): makes the generated FILEs a part of the program folder.
function(add_delivery name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(program ${name})
endfunction()

# deliver_folder(NAME SOURCE DESTINATION): copies a folder tree to DESTINATION inside the program folder.
function(deliver_folder name source destination)
    cmake_path(ABSOLUTE_PATH source)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    foreach(file ${files})
        cmake_path(SET copy NORMALIZE ${PROGRAM_DIR}/${destination}/${file})
        add_custom_command(OUTPUT ${copy} DEPENDS ${source}/${file} VERBATIM
            COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${copy} COMMENT "Delivering ${file}")
        list(APPEND copies ${copy})
    endforeach()
    add_delivery(${name} ${copies})
endfunction()

# deliver_database(FILE SCHEMA): makes the SQLite file FILE of the program folder from an SQL script.
function(deliver_database file schema)
    find_program(SQLITE sqlite3 REQUIRED)
    cmake_path(ABSOLUTE_PATH schema)
    add_custom_command(OUTPUT ${PROGRAM_DIR}/${file} DEPENDS ${schema} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E rm -f ${PROGRAM_DIR}/${file}
        COMMAND ${SQLITE} -bail ${PROGRAM_DIR}/${file} ".read '${schema}'")
    add_delivery(deliver_${file} ${PROGRAM_DIR}/${file})
endfunction()

file(MAKE_DIRECTORY ${PROGRAM_DIR})
