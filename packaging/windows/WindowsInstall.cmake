# Windows: `cmake --install` lays out the folder the installer carries, the way windeployqt leaves it: the
# executable at the top, the Qt libraries, plugins and QML modules it needs beside it, and the compiler's run-time
# libraries app-local (a per-user install cannot run the system-wide redistributable). The target `installer`
# installs into <build>/deploy and compiles windows/OrliskFocus.nsi around it.

install(TARGETS orlisk-focus RUNTIME DESTINATION .)

# windeployqt finds the Qt modules the QML imports by scanning the folders of the program's own QML modules.
find_program(ORLISK_WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
file(GLOB module_lists ${PROJECT_SOURCE_DIR}/*/CMakeLists.txt)
set(qml_dirs "")
foreach(list_file IN LISTS module_lists)
    file(STRINGS ${list_file} module_lines REGEX "orlisk_add_module\\(")
    if(module_lines)
        get_filename_component(folder ${list_file} DIRECTORY)
        list(APPEND qml_dirs --qmldir "${folder}")
    endif()
endforeach()
list(JOIN qml_dirs "\" \"" qml_dir_arguments)
install(CODE "
    execute_process(
        COMMAND \"${ORLISK_WINDEPLOYQT}\" --release --no-compiler-runtime --no-system-d3d-compiler
                \"${qml_dir_arguments}\" \"\${CMAKE_INSTALL_PREFIX}/OrliskFocus.exe\"
        COMMAND_ERROR_IS_FATAL ANY)
")

set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
include(InstallRequiredSystemLibraries)

set(program_files_x86 "ProgramFiles(x86)")
find_program(ORLISK_MAKENSIS makensis HINTS "$ENV{${program_files_x86}}/NSIS" "$ENV{ProgramFiles}/NSIS")
if(ORLISK_MAKENSIS)
    set(deploy_dir ${CMAKE_BINARY_DIR}/deploy)
    set(installer ${CMAKE_BINARY_DIR}/packages/OrliskFocus-${PROJECT_VERSION}-setup.exe)
    file(TO_NATIVE_PATH "${deploy_dir}" deploy_native)
    file(TO_NATIVE_PATH "${installer}" installer_native)
    file(TO_NATIVE_PATH "${PROJECT_SOURCE_DIR}/app/windows/OrliskFocus.ico" icon_native)
    add_custom_target(installer
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${deploy_dir}
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${deploy_dir}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
        COMMAND ${ORLISK_MAKENSIS} -V2 -WX
            /DVERSION=${PROJECT_VERSION} /DAPP_ID=${ORLISK_APP_ID} /DSITE_URL=${ORLISK_SITE_URL}
            /DPAYLOAD=${deploy_native} /DICON=${icon_native} /DOUTFILE=${installer_native}
            ${CMAKE_CURRENT_LIST_DIR}/OrliskFocus.nsi
        DEPENDS orlisk-focus
        COMMENT "Deploying into ${deploy_dir} and making the installer ${installer}"
        VERBATIM)
else()
    message(STATUS "makensis (NSIS) not found: no installer target")
endif()
