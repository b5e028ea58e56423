include_guard(GLOBAL)

# orlisk_add_quick_test(<tst_name.qml> ...): one CTest entry per QML test file, run by the shared Qt Quick
# Test runner `orlisk_quicktest` (tests/qml), headless. The entry is named after the file without its
# extension. Callable from any tests/<folder>/CMakeLists.txt; the runner target is resolved at generation time.
function(orlisk_add_quick_test)
    foreach(file IN LISTS ARGN)
        get_filename_component(name "${file}" NAME_WE)
        get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        add_test(NAME ${name} COMMAND orlisk_quicktest -input "${path}")
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
            LABELS "quick")
    endforeach()
endfunction()
