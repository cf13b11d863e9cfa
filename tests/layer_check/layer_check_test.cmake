# Runs the build's include check (cmake/check_layer_includes.cmake) over a small made-up source tree,
# one library with one file at a time, and fails when it lets through an include that reaches above
# the library's layer or stops one that does not. Run by ctest as
#
#     cmake -DCHECKER=<the include check> -DWORK=<scratch folder> -P layer_check_test.cmake
cmake_minimum_required(VERSION 3.25)

set(src ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
foreach(header platform/files.h store/files.h store/ui/store_screen.h shell/popups.h
        shell/ui/popups.h games/core/rules.h games/core/ui/screen.h games/killer/killer_rules.h
        games/killer/ui/frm_killer.h)
    file(WRITE ${src}/${header} "#pragma once\n")
endforeach()
file(WRITE ${WORK}/tests/fixture.h "#pragma once\n")

set(failures "")
# Checks `file` (under src/, holding `include`) as a file of `library`, which builds on the folders
# `builds_on` (screens: a screens library; bends: headers admitted above it). `expect` is "passes"
# or the text the check's report must hold.
function(check_case library file include builds_on screens bends expect)
    file(WRITE ${src}/${file} "#include <QString>\n\n${include}\n")
    set(check ${WORK}/${library}.cmake)
    string(JOIN "\n" content
        "set(LIBRARY ${library})" "set(BUILDS_ON ${builds_on})" "set(SCREENS ${screens})"
        "set(BENDS ${bends})" "set(LAYER_FOLDERS platform store board shell games/core games/killer)"
        "set(SOURCE_DIR ${src})" "set(FILES ${src}/${file})" "set(STAMP ${WORK}/${library}.checked)" "")
    file(WRITE ${check} "${content}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -P ${CHECKER}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    file(REMOVE ${src}/${file})
    if(expect STREQUAL "passes")
        if(NOT result EQUAL 0)
            string(APPEND failures "${file}: ${include} was stopped:\n${out}\n")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failures "${file}: ${include} was let through (expected: ${expect})\n")
    else()
        string(FIND "${out}" "${expect}" at)
        if(at EQUAL -1)
            string(APPEND failures "${file}: ${include} was stopped, but the report lacks \"${expect}\":\n${out}\n")
        elseif(NOT out MATCHES "src/${file}:3:")
            string(APPEND failures "${file}: the report does not name the file and line 3:\n${out}\n")
        endif()
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(store "store;platform")
set(board "board;store;platform")
set(killer "games/killer;games/core;shell;board;store;platform")
#          library              file                          include                               builds on  screens bends              expect
check_case(vantorel_store       store/a.cpp       [=[#include "files.h"]=]                        "${store}"  OFF ""                  passes)
check_case(vantorel_store       store/a.cpp       [=[#include "../platform/files.h"]=]            "${store}"  OFF ""                  passes)
check_case(vantorel_store       store/a.cpp       [=[#include "store/files.h"]=]                  "${store}"  OFF ""                  passes)
check_case(vantorel_store       store/a.cpp       [=[#include "../shell/ui/popups.h"]=]           "${store}"  OFF ""                  "shell/ui/popups.h belongs to shell")
check_case(vantorel_store       store/a.cpp       [=[#include "./../shell/popups.h"]=]            "${store}"  OFF ""                  "shell/popups.h belongs to shell")
check_case(vantorel_store       store/a.cpp       [=[#include "store/../shell/popups.h"]=]        "${store}"  OFF ""                  "shell/popups.h belongs to shell")
check_case(vantorel_store       store/a.cpp       [=[#include "ui/store_screen.h"]=]              "${store}"  OFF ""                  "store/ui/store_screen.h is a screen header")
check_case(vantorel_store       store/a.cpp       [=[#include "../../tests/fixture.h"]=]          "${store}"  OFF ""                  "lies outside src/")
check_case(vantorel_games_killer games/killer/a.cpp [=[#include "killer_rules.h"]=]               "${killer}" OFF ""                  passes)
check_case(vantorel_games_killer games/killer/a.cpp [=[#include "../core/rules.h"]=]              "${killer}" OFF ""                  passes)
check_case(vantorel_games_killer games/killer/a.cpp [=[#include "ui/frm_killer.h"]=]              "${killer}" OFF ""                  "games/killer/ui/frm_killer.h is a screen header")
check_case(vantorel_games_killer games/killer/a.cpp [=[#include "../core/ui/screen.h"]=]          "${killer}" OFF ""                  "games/core/ui/screen.h is a screen header")
check_case(vantorel_games_killer_ui games/killer/ui/a.cpp [=[#include "../../core/ui/screen.h"]=] "${killer}" ON  ""                  passes)
check_case(vantorel_board_ui    board/ui/a.cpp    [=[#include "../../shell/ui/popups.h"]=]        "${board}"  ON  "shell/ui/popups.h" passes)
check_case(vantorel_board_ui    board/ui/a.cpp    [=[#include "../../shell/popups.h"]=]           "${board}"  ON  "shell/ui/popups.h" "shell/popups.h belongs to shell")

if(failures)
    message(FATAL_ERROR "The include check judged wrongly:\n${failures}")
endif()
