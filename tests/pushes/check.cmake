# Every page an operator drills down to is pushed by Components/DrillDown.qml,
# so the render walk and a reader find each drill-down by that one type. Fails
# on each .push( / .replace( / .pushItem( / .pushItems( / .replaceCurrentItem(
# elsewhere under Qml/ that may reach a stack view, naming the file, the line
# and the call. Only two kinds are let through, and only where the text itself
# shows them: .push( on a bare name the same file declares as an array
# (`const NAME = [`, `let a = [], NAME = [`, `NAME = []`), and .replace( whose
# first argument is a regular expression or a string literal that names no
# document (a string's replace). Fails too when DrillDown.qml is gone or its
# open() no longer pushes its page.
#   cmake -DQML=<main/Qml folder> -P check.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT QML)
    message(FATAL_ERROR "usage: cmake -DQML=<main/Qml folder> -P check.cmake")
endif()

# A line's ";", "[", "]" and "\" would split or join CMake's list of lines:
# they stand as control characters while the lines are read.
string(ASCII 1 SC)
string(ASCII 2 LB)
string(ASCII 3 RB)
string(ASCII 4 BS)

function(read_lines path out_text out_lines)
    file(READ ${path} text)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\\" "${BS}" text "${text}")
    string(REPLACE ";" "${SC}" text "${text}")
    string(REPLACE "[" "${LB}" text "${text}")
    string(REPLACE "]" "${RB}" text "${text}")
    set(${out_text} "${text}" PARENT_SCOPE)
    string(REPLACE "\n" ";" lines "${text}")
    set(${out_lines} "${lines}" PARENT_SCOPE)
endfunction()

function(shown_text text out)
    string(REPLACE "${SC}" ";" text "${text}")
    string(REPLACE "${LB}" "[" text "${text}")
    string(REPLACE "${RB}" "]" text "${text}")
    string(REPLACE "${BS}" "\\" text "${text}")
    string(STRIP "${text}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(faults 0)

# The one push: DrillDown's open() pushes its page with its properties.
set(drillDown ${QML}/Components/DrillDown.qml)
if(NOT EXISTS ${drillDown})
    message("Components/DrillDown.qml: missing, and with it the one type that pushes a page")
    math(EXPR faults "${faults} + 1")
else()
    read_lines(${drillDown} text lines)
    if(NOT text MATCHES "function[ \t]+open[ \t]*\\([ \t]*\\)[ \t\n]*{[^}]*stack\\.push\\(page,[ \t]*props\\)")
        message("Components/DrillDown.qml: open() does not push its page: no stack.push(page, props) in it")
        math(EXPR faults "${faults} + 1")
    endif()
endif()

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(calls "push|pushItem|pushItems|replace|replaceCurrentItem")
file(GLOB_RECURSE documents RELATIVE ${QML} ${QML}/*.qml ${QML}/*.js)
list(SORT documents)
set(files 0)
set(arrays 0)
set(strings 0)
set(declared 0)
foreach(document IN LISTS documents)
    math(EXPR files "${files} + 1")
    if(document STREQUAL "Components/DrillDown.qml")
        continue()
    endif()
    read_lines(${QML}/${document} text lines)
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(${id}\\.)?DrillDown[ \t]*{" uses "${text}")
    list(LENGTH uses count)
    math(EXPR declared "${declared} + ${count}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        set(rest "${line}")
        set(found "")
        # The last call on the line first, then the ones before it.
        while(rest MATCHES "^(.*)\\.(${calls})\\((.*)$")
            set(before "${CMAKE_MATCH_1}")
            set(call "${CMAKE_MATCH_2}")
            set(argument "${CMAKE_MATCH_3}")
            set(rest "${before}")
            set(receiver "")
            if(before MATCHES "(^|[^A-Za-z0-9_$.?])(${id})[ \t]*$")
                set(receiver "${CMAKE_MATCH_2}")
            endif()
            set(allowed FALSE)
            if(call STREQUAL "push" AND NOT receiver STREQUAL "")
                foreach(declaration IN LISTS lines)
                    if(declaration MATCHES "(^|[^A-Za-z0-9_$.])(let|const|var)[ \t]+${receiver}[ \t]*=[ \t]*${LB}"
                       OR declaration MATCHES "(^|[^A-Za-z0-9_$.])(let|const|var)[ \t][^=]*=.*,[ \t]*${receiver}[ \t]*=[ \t]*${LB}"
                       OR declaration MATCHES "(^|[^A-Za-z0-9_$.])${receiver}[ \t]*=[ \t]*${LB}[ \t]*${RB}")
                        set(allowed TRUE)
                        math(EXPR arrays "${arrays} + 1")
                        break()
                    endif()
                endforeach()
            elseif(call STREQUAL "replace")
                # A regular expression, or a string that names no page: a page
                # is a document (.qml) or a resource (qrc:).
                if(argument MATCHES "^[ \t]*/"
                   OR (argument MATCHES "^[ \t]*[\"'`]" AND NOT argument MATCHES "^[ \t]*[\"'`][^\"'`]*(\\.qml|qrc:)"))
                    set(allowed TRUE)
                    math(EXPR strings "${strings} + 1")
                endif()
            endif()
            if(NOT allowed)
                string(REGEX MATCH "[A-Za-z0-9_$.?]*[ \t]*$" shownReceiver "${before}")
                string(STRIP "${shownReceiver}" shownReceiver)
                list(PREPEND found "${shownReceiver}.${call}(")
                math(EXPR faults "${faults} + 1")
            endif()
        endwhile()
        if(NOT found STREQUAL "")
            shown_text("${line}" shownLine)
            foreach(shownCall IN LISTS found)
                message("${document}:${number}: ${shownCall}  in  ${shownLine}  (a page is pushed only by Components.DrillDown's open())")
            endforeach()
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "faults: ${faults}; a page is pushed only by Components/DrillDown.qml")
endif()
message("${files} documents push pages only through Components/DrillDown.qml (${declared} drill-downs declared); "
        "${arrays} array pushes and ${strings} string replaces let through")
