# The Windows build: icon, version and manifest resources, the window program without a console, and
# beside the programs in bin/ what they need to run there: the Qt DLLs, the platform and
# style plugins, Qt's Korean translation, a qt.conf that points Qt at them, and the toolbar's
# icons.
# bin/ is then a portable copy; the installation (cmake --install) puts the same runtime
# beside the programs in bin/ and the data in share/sarovel/, as on Linux.

function(sarovel_windows_resource target description)
    set(SAROVEL_RC_NAME ${target})
    set(SAROVEL_RC_FILE ${target}.exe)
    set(SAROVEL_RC_DESCRIPTION ${description})
    set(SAROVEL_RC_ICON ${CMAKE_CURRENT_LIST_DIR}/sarovel.ico)
    set(SAROVEL_RC_MANIFEST ${CMAKE_BINARY_DIR}/${target}.manifest)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/sarovel.manifest.in ${SAROVEL_RC_MANIFEST} @ONLY)
    set(rc ${CMAKE_BINARY_DIR}/${target}.rc)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()

sarovel_windows_resource(sarovel "사로벨 성경 공부")
sarovel_windows_resource(srvl "사로벨 성경절 찾기 (명령줄)")
sarovel_windows_resource(srvl-sync "사로벨 BibleSync (명령줄)")
if(TARGET srvl-import)
    sarovel_windows_resource(srvl-import "사로벨 SWORD 모듈 가져오기 (명령줄)")
endif()
set_target_properties(sarovel PROPERTIES WIN32_EXECUTABLE ON)

# The C++ runtime is linked into every program and Qt DLL (-static), so only Qt's DLLs go along.
set(SAROVEL_WINDOWS_RUNTIME)
foreach(module IN ITEMS Core Gui Widgets PrintSupport)
    list(APPEND SAROVEL_WINDOWS_RUNTIME $<TARGET_FILE:Qt6::${module}>)
endforeach()

# Plugin folder and plugin: the Windows platform, the offscreen one that the tests and
# scripted runs use, and the native widget style.
set(SAROVEL_WINDOWS_PLUGINS
    platforms Qt6::QWindowsIntegrationPlugin
    platforms Qt6::QOffscreenIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin)

# Debian's qt6-translations-l10n carries Qt's Korean texts; Qt for mingw has none of its own.
set(SAROVEL_QT_KOREAN /usr/share/qt6/translations/qtbase_ko.qm)
if(NOT EXISTS ${SAROVEL_QT_KOREAN})
    message(FATAL_ERROR "${SAROVEL_QT_KOREAN} missing: install qt6-translations-l10n")
endif()
set(SAROVEL_QT_CONF ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

# Windows has no icon themes: the full-colour icons of Debian's adwaita-icon-theme, which the
# toolbar takes on Linux, go along in icons/Adwaita/ with their copyright, under an index of
# only the folders that are shipped.
set(SAROVEL_ADWAITA /usr/share/icons/Adwaita)
set(SAROVEL_ADWAITA_COPYRIGHT /usr/share/doc/adwaita-icon-theme/copyright)
if(NOT EXISTS ${SAROVEL_ADWAITA}/24x24/legacy OR NOT EXISTS ${SAROVEL_ADWAITA_COPYRIGHT})
    message(FATAL_ERROR "${SAROVEL_ADWAITA} missing: install adwaita-icon-theme")
endif()
set(SAROVEL_ICON_SIZES 24x24 48x48)
set(SAROVEL_ICONS_DIR ${SAROVEL_BIN_DIR}/icons/Adwaita)
set(icon_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SAROVEL_ICONS_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_LIST_DIR}/index.theme
            ${SAROVEL_ICONS_DIR}/
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SAROVEL_ADWAITA_COPYRIGHT}
            ${SAROVEL_ICONS_DIR}/)
foreach(size IN LISTS SAROVEL_ICON_SIZES)
    list(APPEND icon_commands
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${SAROVEL_ADWAITA}/${size}/legacy
                ${SAROVEL_ICONS_DIR}/${size}/legacy)
    install(DIRECTORY ${SAROVEL_ADWAITA}/${size}/legacy
            DESTINATION ${CMAKE_INSTALL_BINDIR}/icons/Adwaita/${size})
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/index.theme ${SAROVEL_ADWAITA_COPYRIGHT}
        DESTINATION ${CMAKE_INSTALL_BINDIR}/icons/Adwaita)

set(copy_commands)
set(plugins ${SAROVEL_WINDOWS_PLUGINS})
while(plugins)
    list(POP_FRONT plugins folder plugin)
    list(APPEND copy_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SAROVEL_BIN_DIR}/plugins/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}>
                ${SAROVEL_BIN_DIR}/plugins/${folder}/)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/${folder})
endwhile()
add_custom_target(sarovel_windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SAROVEL_BIN_DIR}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SAROVEL_WINDOWS_RUNTIME} ${SAROVEL_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SAROVEL_QT_CONF} ${SAROVEL_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SAROVEL_QT_KOREAN}
            ${SAROVEL_BIN_DIR}/translations/
    ${copy_commands}
    ${icon_commands}
    COMMENT "Copying the Qt runtime beside the Windows programs")
add_dependencies(sarovel sarovel_windows_runtime)
add_dependencies(srvl sarovel_windows_runtime)
add_dependencies(srvl-sync sarovel_windows_runtime)
if(TARGET srvl-import)
    add_dependencies(srvl-import sarovel_windows_runtime)
endif()

install(FILES ${SAROVEL_WINDOWS_RUNTIME} ${SAROVEL_QT_CONF} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SAROVEL_QT_KOREAN} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)

# The licences of what the downloads carry, in licenses\ of the installation and of the portable
# copy, as text files with Windows' line ends: 사로벨's GPL, Qt's LGPL with where its source is,
# Qt's copyright with the libraries built into it, the Bible texts' sources and licences,
# Adwaita's icons, mingw-w64's runtime, which is linked into every program, and srvl-import's
# libsword and zlib with where libsword's source is.
find_program(SAROVEL_DPKG_QUERY dpkg-query REQUIRED)
execute_process(COMMAND ${SAROVEL_DPKG_QUERY} -W -f=\${Version} qt6-base-dev
                OUTPUT_VARIABLE SAROVEL_QT_DEBIAN_VERSION COMMAND_ERROR_IS_FATAL ANY)
set(SAROVEL_QT_VERSION ${Qt6_VERSION})
string(REGEX MATCH "^[0-9]+\\.[0-9]+" SAROVEL_QT_SERIES ${Qt6_VERSION})
set(SAROVEL_LICENSES_DIR ${CMAKE_BINARY_DIR}/licenses)
configure_file(${CMAKE_CURRENT_LIST_DIR}/licenses/Qt-LGPL-3.0.txt.in
               ${SAROVEL_LICENSES_DIR}/Qt-LGPL-3.0.txt @ONLY NEWLINE_STYLE CRLF)
set(SAROVEL_LICENSE_TEXTS
    Sarovel-GPL-2.0-or-later.txt ${PROJECT_SOURCE_DIR}/LICENSE
    LGPL-3.0.txt /usr/share/common-licenses/LGPL-3
    GPL-3.0.txt /usr/share/common-licenses/GPL-3
    Qt-copyright.txt /usr/share/doc/libqt6core6/copyright
    Bible-texts.txt ${PROJECT_SOURCE_DIR}/data/SOURCES.md
    Adwaita-icons.txt ${SAROVEL_ADWAITA_COPYRIGHT}
    mingw-w64-runtime.txt /usr/share/doc/mingw-w64-common/copyright)
set(license_files ${SAROVEL_LICENSES_DIR}/Qt-LGPL-3.0.txt)
# srvl-import.exe links libsword and zlib into itself.
if(TARGET srvl-import)
    execute_process(COMMAND ${SAROVEL_DPKG_QUERY} -W -f=\${source:Version} libsword-dev
                    OUTPUT_VARIABLE SAROVEL_SWORD_DEBIAN_VERSION COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "^[0-9.]+" SAROVEL_SWORD_VERSION ${SAROVEL_SWORD_DEBIAN_VERSION})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/licenses/SWORD.txt.in ${SAROVEL_LICENSES_DIR}/SWORD.txt
                   @ONLY NEWLINE_STYLE CRLF)
    list(APPEND license_files ${SAROVEL_LICENSES_DIR}/SWORD.txt)
    list(APPEND SAROVEL_LICENSE_TEXTS
         SWORD-copyright.txt /usr/share/doc/libsword-dev/copyright
         zlib-copyright.txt /usr/share/doc/libz-mingw-w64-dev/copyright)
endif()
set(license_texts ${SAROVEL_LICENSE_TEXTS})
while(license_texts)
    list(POP_FRONT license_texts name source)
    # Read as bytes and written back with CR LF: the texts are kept exactly otherwise.
    file(READ ${source} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${SAROVEL_LICENSES_DIR}/${name} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    list(APPEND license_files ${SAROVEL_LICENSES_DIR}/${name})
endwhile()
install(FILES ${license_files} DESTINATION licenses)
