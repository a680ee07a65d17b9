# as1_forbid_qt(<target>)
# The data layer (model, formats, the platform's plain seams) links no Qt, so
# it stays usable and testable without it.
#
# as1_forbid_qt_widgets(<target>)
# The services (the platform's QtCore part, the shell, the transfer core)
# link QtCore and nothing of Qt's screen side (Gui, Widgets), so they run
# headless.
#
# The checks run once the whole project is configured, so a dependency added
# anywhere later, directly or through another target, include directory or
# definition, stops the build.
include_guard(GLOBAL)

function(as1_forbid_qt target)
  set_property(GLOBAL APPEND PROPERTY AS1_QT_FREE_TARGETS ${target})
  _as1_defer_qt_checks()
endfunction()

function(as1_forbid_qt_widgets target)
  set_property(GLOBAL APPEND PROPERTY AS1_QT_CORE_ONLY_TARGETS ${target})
  _as1_defer_qt_checks()
endfunction()

function(_as1_defer_qt_checks)
  get_property(_deferred GLOBAL PROPERTY AS1_QT_CHECKS_DEFERRED)
  if(NOT _deferred)
    set_property(GLOBAL PROPERTY AS1_QT_CHECKS_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _as1_check_qt_use)
  endif()
endfunction()

function(_as1_check_qt_use)
  get_property(_free GLOBAL PROPERTY AS1_QT_FREE_TARGETS)
  foreach(_top IN LISTS _free)
    _as1_check_reach(${_top} "must not depend on Qt"
        "(^|[^A-Za-z0-9_])(lib)?Qt[0-9]*(::|Core|Gui|Widgets|Test)" "[/\\\\][Qq]t[0-9]*([/\\\\]|$)|^QT_")
  endforeach()
  get_property(_core GLOBAL PROPERTY AS1_QT_CORE_ONLY_TARGETS)
  foreach(_top IN LISTS _core)
    _as1_check_reach(${_top} "must link QtCore only, not Qt's screen side,"
        "(^|[^A-Za-z0-9_])(lib)?Qt[0-9]*(::)?(Gui|Widgets|OpenGL|Test)"
        "[/\\\\]Qt(Gui|Widgets|OpenGL|Test)([/\\\\]|$)|^QT_(GUI|WIDGETS|OPENGL|TESTLIB)_LIB")
  endforeach()
endfunction()

# Walks everything <top> links, directly or through other targets, and stops
# the configuration at the first library matching <library_pattern>, or the
# first include directory or definition matching <value_pattern>.
function(_as1_check_reach _top _verdict _library_pattern _value_pattern)
  set(_queue ${_top})
  set(_seen "")
  while(_queue)
    list(POP_FRONT _queue _item)
    # $<LINK_ONLY:x>, $<BUILD_INTERFACE:x> and the like name x.
    string(REGEX REPLACE "^\\$<[A-Za-z_]+:(.*)>$" "\\1" _item "${_item}")
    if(_item STREQUAL "" OR _item IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_item})
    if(_item MATCHES "${_library_pattern}")
      message(FATAL_ERROR "${_top} ${_verdict} but reaches ${_item}")
    endif()
    if(NOT TARGET ${_item})
      continue()
    endif()
    get_target_property(_aliased ${_item} ALIASED_TARGET)
    if(_aliased)
      list(APPEND _queue ${_aliased})
      continue()
    endif()
    foreach(_prop INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES
                  COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(_values ${_item} ${_prop})
      foreach(_value IN LISTS _values)
        if(_value MATCHES "${_value_pattern}")
          message(FATAL_ERROR "${_top} ${_verdict} but ${_item} brings ${_value} (${_prop})")
        endif()
      endforeach()
    endforeach()
    foreach(_prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_deps ${_item} ${_prop})
      if(_deps)
        list(APPEND _queue ${_deps})
      endif()
    endforeach()
  endwhile()
endfunction()
