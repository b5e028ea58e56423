# orlisk_add_module(<target> URI <uri> [SOURCES ...] [QML_FILES ...] [SINGLETONS ...] [LIBS ...] [DEPENDS <uri>...])
# DEPENDS names the QML modules whose C++ types this module's types use (for the tooling's type information).
#
# Builds one subsystem: a static library that is also a QML module under qrc:/qt/qml/<uri path>.
# QML files listed in SINGLETONS must start with `pragma Singleton`.
function(orlisk_add_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;SINGLETONS;LIBS;RESOURCES;DEPENDS" ${ARGN})
    string(REPLACE "." "/" uri_path "${ARG_URI}")
    foreach(file IN LISTS ARG_SINGLETONS)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        STATIC
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${ORLISK_QML_OUTPUT}/${uri_path}
        SOURCES ${ARG_SOURCES}
        QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS}
        RESOURCES ${ARG_RESOURCES}
        DEPENDENCIES ${ARG_DEPENDS}
        NO_PLUGIN_OPTIONAL
    )
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${ARG_LIBS})
endfunction()
