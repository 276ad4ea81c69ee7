# How a test program is registered with CTest: every program runs twice, as the machine is set
# up and under the decimal comma (fi_FI), since no result may depend on the machine's locale.
# Svg: the tests render the saved sheets with Qt's SVG renderer; the program writes its SVG
# itself and does not load the library.

# Locales of our own, compiled once into the build directory and found through LOCPATH.
set(MITTAKAAVA_LOCALES ${PROJECT_BINARY_DIR}/tests/locales)
set(MITTAKAAVA_LOCALE_ENV QT_QPA_PLATFORM=offscreen LOCPATH=${MITTAKAAVA_LOCALES}
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/reliability/lsan.supp:print_suppressions=0)
add_test(NAME locales_compile
         COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/make-locales ${MITTAKAAVA_LOCALES})
set_tests_properties(locales_compile PROPERTIES FIXTURES_SETUP locales)

# The fi_FI run of test program `name`.
function(mittakaava_fi_FI_run name)
    add_test(NAME ${name}_fi_FI COMMAND ${name})
    set_tests_properties(${name}_fi_FI PROPERTIES
        FIXTURES_REQUIRED locales
        ENVIRONMENT "${MITTAKAAVA_LOCALE_ENV};LC_ALL=fi_FI.UTF-8")
endfunction()

# A Qt Test program, offscreen, and its fi_FI run.
function(mittakaava_qt_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    mittakaava_fi_FI_run(${name})
endfunction()

# A GoogleTest program without Qt: one CTest entry per test, and its fi_FI run as a whole.
function(mittakaava_gtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(${name})
    mittakaava_fi_FI_run(${name})
endfunction()

