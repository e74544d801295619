# Precompiled headers: the Qt, standard and Google Test headers most sources include are parsed
# once per kind of target instead of once per source, which is most of a source's compile time.
# Only headers from outside the project are listed, so an edit of ours never rebuilds them (but
# for the test printers, which change seldom).
#
# A header set is built by one target and reused by every target whose compile options match
# it (the compiler refuses a header built with other options, and -Winvalid-pch says so).
# vantrel_precompile(<target> <kind>) gives a target the set of its kind:
#   core     the calculation layers and what links only them (Qt Core and Sql);
#   widgets  the windows and what links them;
#   test     test programs of the calculation layers (Google Test beside the core set), but
#            for the one compiled optimised, which makes its own;
#   test_widgets  test programs of windows.
# The core set belongs to vantrel_platform and the widgets set to vantrel_controls; the test
# sets belong to two empty libraries that vantrel_precompile_test_owners() makes.
#
# ccache takes these compiles only with the sloppiness the top-level file sets, and a header
# set compiled again (in another build folder, say) is not byte for byte the same, so the
# sources that use it are compiled again there too.

set(VANTREL_PCH_CORE
  <algorithm> <array> <cmath> <functional> <initializer_list> <map> <memory> <optional> <set>
  <stdexcept> <string> <utility> <vector>
  <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QSqlQuery> <QString> <QStringList>
  <QVariant>)
set(VANTREL_PCH_WIDGETS ${VANTREL_PCH_CORE}
  <QApplication> <QComboBox> <QFrame> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QTextEdit>
  <QVBoxLayout> <QHBoxLayout> <QWidget>)
# The test sets add Google Test and our printers of values for its failure messages, which
# every comparison must see (the one header of ours in a set).
set(VANTREL_PCH_TEST <gtest/gtest.h> ${PROJECT_SOURCE_DIR}/tests/support/Printers.h)

# Test programs need no debug information of their own (the program's libraries keep theirs),
# and compile unoptimised: they do most of their work in the libraries, and a batch of the text
# tests compiles in 7.1 s of processor time so against 18.2 s at -O1. The yoga tests sweep
# thousands of charts through rules in their own code, which ran two and a half times as long
# unoptimised (30.7 s against 12.0 s), so they keep light optimisation, with a header set of
# their own (VANTREL_SWEEP_TEST_COMPILE_OPTIONS). A sanitizer build keeps its usual options,
# for its reports.
set(VANTREL_TEST_COMPILE_OPTIONS "")
set(VANTREL_SWEEP_TEST_COMPILE_OPTIONS "")
if(NOT VANTREL_SANITIZE)
  set(VANTREL_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo>:-O0 -g0>)
  set(VANTREL_SWEEP_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo>:-O1 -g0>)
endif()

function(vantrel_precompile target kind)
  if(kind STREQUAL "core")
    set(owner vantrel_platform)
  elseif(kind STREQUAL "widgets")
    set(owner vantrel_controls)
  elseif(kind STREQUAL "test")
    set(owner vantrel_pch_test)
  elseif(kind STREQUAL "test_widgets")
    set(owner vantrel_pch_test_widgets)
  else()
    message(FATAL_ERROR "vantrel_precompile: unknown kind ${kind}")
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# The owners of the test sets: empty libraries compiled as the test programs are.
function(vantrel_precompile_test_owners)
  set(source ${PROJECT_BINARY_DIR}/pch/empty.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers' own source.\n")
  find_package(GTest REQUIRED)
  add_library(vantrel_pch_test OBJECT ${source})
  target_link_libraries(vantrel_pch_test PRIVATE Qt6::Core Qt6::Sql GTest::gtest vantrel_warnings)
  target_compile_options(vantrel_pch_test PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
  target_precompile_headers(vantrel_pch_test PRIVATE ${VANTREL_PCH_CORE} ${VANTREL_PCH_TEST})

  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_library(vantrel_pch_test_widgets OBJECT ${source})
  target_link_libraries(vantrel_pch_test_widgets PRIVATE Qt6::Sql Qt6::Widgets Qt6::Test
    GTest::gtest vantrel_warnings)
  target_compile_options(vantrel_pch_test_widgets PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
  target_precompile_headers(vantrel_pch_test_widgets PRIVATE ${VANTREL_PCH_WIDGETS} ${VANTREL_PCH_TEST} <QTest>)
endfunction()
