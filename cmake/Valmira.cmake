# Common compile settings for every target of the project.
function(valmira_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VALMIRA_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# Precompiled headers, one level per kind of target. The valuation core stays headless: its
# level holds no Gui or Widgets header, so one cannot slip in through the precompiled header.
set(VALMIRA_PCH_CORE
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span> <string>
    <string_view> <utility> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QString> <QStringList> <QVector>)
set(VALMIRA_PCH_GUI ${VALMIRA_PCH_CORE}
    <QBuffer> <QImage> <QTextBlock> <QTextCursor> <QTextDocument>)
set(VALMIRA_PCH_WIDGETS ${VALMIRA_PCH_GUI}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QKeyEvent>
    <QLabel> <QLineEdit> <QMenu> <QPainter> <QPointer> <QPushButton> <QSignalBlocker> <QStyle>
    <QTabWidget> <QToolButton> <QVBoxLayout> <QWidget>)
set(VALMIRA_PCH_TESTS ${VALMIRA_PCH_WIDGETS} <gtest/gtest.h>)
set(VALMIRA_PCH_LIBS_core Qt6::Core)
set(VALMIRA_PCH_LIBS_gui Qt6::Gui)
set(VALMIRA_PCH_LIBS_widgets Qt6::Widgets)
set(VALMIRA_PCH_LIBS_tests Qt6::Widgets GTest::gtest)

# Every target of a level reuses one compiled header, built once by a small object library.
# Its defines are those every user of the level has, so the compiler accepts the header.
function(valmira_precompile target level)
  set(donor valmira_pch_${level})
  if(NOT TARGET ${donor})
    set(source ${PROJECT_BINARY_DIR}/valmira_pch/${level}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "")
    endif()
    add_library(${donor} OBJECT ${source})
    target_link_libraries(${donor} PRIVATE ${VALMIRA_PCH_LIBS_${level}})
    set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
    valmira_settings(${donor})
    string(TOUPPER ${level} upper)
    target_precompile_headers(${donor} PRIVATE ${VALMIRA_PCH_${upper}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  set_target_properties(${target} PROPERTIES VALMIRA_PCH ${level})
endfunction()

# valmira_library(<folder path, e.g. storage/engine> SOURCES ... LIBS ...)
# One static library per folder, named valmira_<path with _>.
# Its precompiled header has widgets when it links Qt6::Widgets or a library that has them,
# Gui only when it links Qt6::Gui itself: the engine uses the report without its Gui.
function(valmira_library path)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "/" "_" name "valmira_${path}")
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  valmira_settings(${name})
  set(level core)
  foreach(lib ${ARG_LIBS})
    if(lib STREQUAL "Qt6::Widgets")
      set(level widgets)
    elseif(lib STREQUAL "Qt6::Gui" AND level STREQUAL "core")
      set(level gui)
    elseif(TARGET ${lib} AND lib MATCHES "^valmira_")
      get_target_property(lib_level ${lib} VALMIRA_PCH)
      if(lib_level STREQUAL "widgets")
        set(level widgets)
      endif()
    endif()
  endforeach()
  valmira_precompile(${name} ${level})
endfunction()

# valmira_test(<folder path> [OWN_MAIN] SOURCES ... LIBS ...): one test executable per folder.
# OWN_MAIN: the sources bring their own main (one that needs another application object).
function(valmira_test path)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "/" "_" name "test_${path}")
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE valmira_tests_support ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE valmira_tests_main ${ARG_LIBS})
  endif()
  valmira_settings(${name})
  valmira_precompile(${name} tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
