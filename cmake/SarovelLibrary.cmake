# Each source folder is two static libraries: its core (QtCore only) from the folder's top
# level, sarovel_FOLDER, and its widgets from FOLDER/widgets, sarovel_FOLDER_widgets.
#
# How an upward include is refused: a library's only include path is a folder of links to
# what it may see, so an include of anything else is "file not found" when it compiles.
# A widgets library sees its own folder and those it declares (and theirs); a core library
# sees only the top-level headers of those folders, never a widgets/ folder.

# A file for one system only ends in _win or _posix (name_win.cpp beside name_posix.cpp, under
# one header name.h that says what the callers need); a build takes its own system's.
function(sarovel_keep_own_platform sources_var)
    if(WIN32)
        list(FILTER ${sources_var} EXCLUDE REGEX "_posix\\.(cpp|h)$")
    else()
        list(FILTER ${sources_var} EXCLUDE REGEX "_win\\.(cpp|h)$")
    endif()
    set(${sources_var} ${${sources_var}} PARENT_SCOPE)
endfunction()

function(sarovel_library_target target folder sources)
    cmake_parse_arguments(ARG "CORE" "SUBFOLDER" "DEPENDS;QT" ${ARGN})
    sarovel_keep_own_platform(sources)
    set(folders ${folder})
    foreach(dependency IN LISTS ARG_DEPENDS)
        get_property(dependency_folders GLOBAL PROPERTY SAROVEL_FOLDERS_${dependency})
        list(APPEND folders ${dependency_folders})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set_property(GLOBAL PROPERTY SAROVEL_FOLDERS_${target} ${folders})

    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
    if(NOT compiled)
        # A floor that has no code yet still passes on what it declares.
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS} ${ARG_QT})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    set(view ${CMAKE_BINARY_DIR}/visible/${target})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(visible IN LISTS folders)
        if(ARG_CORE)
            file(MAKE_DIRECTORY ${view}/${visible})
            file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${visible}/*.h)
            foreach(header IN LISTS headers)
                get_filename_component(header_name ${header} NAME)
                file(CREATE_LINK ${header} ${view}/${visible}/${header_name} SYMBOLIC)
            endforeach()
        else()
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${visible} ${view}/${visible} SYMBOLIC)
        endif()
    endforeach()
    if(ARG_SUBFOLDER)
        # A platform subfolder sees its own headers beside its floor's.
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder}/${ARG_SUBFOLDER}
             ${view}/${folder}/${ARG_SUBFOLDER} SYMBOLIC)
    endif()
    target_include_directories(${target} PRIVATE ${view})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} ${ARG_QT})
endfunction()

# sarovel_core(FOLDER [DEPENDS libraries...])
function(sarovel_core folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
                                        ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    sarovel_library_target(sarovel_${folder} ${folder} "${sources}" CORE ${ARGN} QT Qt6::Core)
endfunction()

# sarovel_widgets(FOLDER [DEPENDS libraries...]): always sees its own core and, above the
# ground floor, the ground floor's widgets.
function(sarovel_widgets folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/widgets/*.cpp
                                        ${CMAKE_SOURCE_DIR}/${folder}/widgets/*.h
                                        ${CMAKE_SOURCE_DIR}/${folder}/widgets/*.qrc)
    set(depends sarovel_${folder} ${ARG_DEPENDS})
    if(NOT folder STREQUAL "base")
        list(APPEND depends sarovel_base_widgets)
    endif()
    sarovel_library_target(sarovel_${folder}_widgets ${folder} "${sources}" DEPENDS ${depends}
                           QT Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
endfunction()

# sarovel_platform_library(TARGET FOLDER SUBFOLDER [NO_QT] [SOURCES names...]
#                          [DEPENDS libraries...] [LINKS libraries...])
# The part of a floor that only one system or one outside library has, in FOLDER/SUBFOLDER/
# (all its files there, or the SOURCES named): a library of its own, which sees what the
# floor's core sees and its own headers, links DEPENDS and QtCore (none with NO_QT) for its
# users and LINKS for itself. The programs and the widgets libraries, which see whole folders,
# reach its headers; the floor's core does not.
function(sarovel_platform_library target folder subfolder)
    cmake_parse_arguments(ARG "NO_QT" "" "SOURCES;DEPENDS;LINKS" ${ARGN})
    set(dir ${CMAKE_SOURCE_DIR}/${folder}/${subfolder})
    if(ARG_SOURCES)
        list(TRANSFORM ARG_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    endif()
    set(qt Qt6::Core)
    if(ARG_NO_QT)
        set(qt "")
    endif()
    sarovel_library_target(${target} ${folder} "${sources}" CORE SUBFOLDER ${subfolder}
                           DEPENDS ${ARG_DEPENDS} QT ${qt})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
endfunction()
