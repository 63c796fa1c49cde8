# Sending to LibreOffice Writer through UNO, built where Debian's libreoffice-dev (the office's
# SDK) is installed. The C++ declarations of the office's types are generated into the build
# folder from the office's own type libraries with the SDK's cppumaker (all of them: about a
# second, and no list of types to keep up).

set(SAROVEL_LIBREOFFICE_SDK /usr/lib/libreoffice/sdk CACHE PATH "LibreOffice SDK folder")
set(SAROVEL_LIBREOFFICE_PROGRAM /usr/lib/libreoffice/program CACHE PATH
    "LibreOffice program folder (its type libraries and soffice)")
find_program(SAROVEL_CPPUMAKER cppumaker HINTS ${SAROVEL_LIBREOFFICE_SDK}/bin NO_DEFAULT_PATH)
set(found OFF)
# The SDK is this Linux machine's: a Windows build reaches Word and HWP through Win32 instead.
if(NOT WIN32 AND SAROVEL_CPPUMAKER AND EXISTS ${SAROVEL_LIBREOFFICE_SDK}/include/cppuhelper/bootstrap.hxx
   AND EXISTS ${SAROVEL_LIBREOFFICE_PROGRAM}/types/offapi.rdb)
    set(found ON)
endif()
option(SAROVEL_LIBREOFFICE "Send to the user's LibreOffice Writer through UNO" ${found})
if(NOT SAROVEL_LIBREOFFICE)
    return()
endif()
if(NOT found)
    message(FATAL_ERROR "SAROVEL_LIBREOFFICE needs libreoffice-dev (scripts/install-deps.sh build)")
endif()

set(uno_include ${CMAKE_BINARY_DIR}/uno/include)
set(uno_stamp ${CMAKE_BINARY_DIR}/uno/generated.stamp)
add_custom_command(OUTPUT ${uno_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${uno_include}
    COMMAND ${SAROVEL_CPPUMAKER} -Gc -O${uno_include}
            ${SAROVEL_LIBREOFFICE_PROGRAM}/types.rdb ${SAROVEL_LIBREOFFICE_PROGRAM}/types/offapi.rdb
    COMMAND ${CMAKE_COMMAND} -E touch ${uno_stamp}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Generating the UNO declarations of LibreOffice's types")
add_custom_target(sarovel_uno_headers DEPENDS ${uno_stamp})

# What code that calls UNO compiles and links with.
add_library(sarovel_uno INTERFACE)
add_dependencies(sarovel_uno sarovel_uno_headers)
target_include_directories(sarovel_uno SYSTEM INTERFACE ${uno_include}
                           ${SAROVEL_LIBREOFFICE_SDK}/include)
target_compile_definitions(sarovel_uno INTERFACE LINUX UNX CPPU_ENV=gcc3
    SAROVEL_LIBREOFFICE_PROGRAM="${SAROVEL_LIBREOFFICE_PROGRAM}")
target_link_directories(sarovel_uno INTERFACE ${SAROVEL_LIBREOFFICE_SDK}/lib)
target_link_libraries(sarovel_uno INTERFACE uno_cppu uno_cppuhelpergcc3 uno_sal)
# The UNO libraries find their companions beside themselves ($ORIGIN), so they must be loaded
# from the program folder, not through their links in the system's library folder.
target_link_options(sarovel_uno INTERFACE -Wl,-rpath,${SAROVEL_LIBREOFFICE_PROGRAM})
# The office's objects are reached through proxies whose vtables UNO's bridge builds at run
# time, without type information that the sanitizer's vptr check could read: every call through
# a reference into the office would be reported as a call on an object of the wrong type.
if(SAROVEL_SANITIZE)
    target_compile_options(sarovel_uno INTERFACE -fno-sanitize=vptr)
endif()

sarovel_platform_library(sarovel_exchange_libreoffice exchange libreoffice
                         DEPENDS sarovel_exchange LINKS sarovel_uno)
