# Checks the #include lines of one layer library against the layers it builds on, and fails the build
# when one reaches up. Run by the build (see "The layers" in CMakeLists.txt) as
#
#     cmake -DCHECK=<file written by CMakeLists.txt> -P check_layer_includes.cmake
#
# The file sets LIBRARY (the library's name), BUILDS_ON (the folders of src/ its files may include:
# its own and those of the layers below it), SCREENS (ON for a screens library, which may also include
# the ui/ folders of those), BENDS (single headers above it that it may include all the same),
# LAYER_FOLDERS (the folder of every layer), SOURCE_DIR (src/), FILES (the library's files) and
# STAMP (touched when the check passes).
#
# Only includes of a header in src/ count ("store/globals.h", not <QString>), found where the compiler
# finds them: "../shell/ui/popups.h" or "ui/frm_x.h" beside the including file counts as what it
# names (shell/ui/popups.h, <layer>/ui/frm_x.h), and "store/../shell/x.h" as shell/x.h.
cmake_minimum_required(VERSION 3.25)
include(${CHECK})

file(GLOB top_entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(top_folders "")
foreach(entry ${top_entries})
    if(IS_DIRECTORY ${SOURCE_DIR}/${entry})
        list(APPEND top_folders ${entry})
    endif()
endforeach()

# The line of `text` at which `needle` first stands.
function(line_of file needle out)
    file(READ ${file} text)
    string(FIND "${text}" "${needle}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks n)
    math(EXPR n "${n} + 1")
    set(${out} ${n} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(file ${FILES})
    get_filename_component(dir ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" written "${line}")
        # The header the compiler finds: a quoted include is looked up beside the file first, then
        # in src/ (the one include folder of the layers), as the compiler does.
        set(found "")
        if(line MATCHES "include[ \t]*\"" AND EXISTS ${dir}/${written})
            set(found ${dir}/${written})
        elseif(EXISTS ${SOURCE_DIR}/${written})
            set(found ${SOURCE_DIR}/${written})
        else()
            string(REGEX MATCH "^[^/]+" top "${written}")
            if(top IN_LIST top_folders AND written MATCHES "/")
                set(found ${SOURCE_DIR}/${written}) # not written yet: judged by its name
            endif()
        endif()
        if(found STREQUAL "")
            continue()
        endif()
        cmake_path(NORMAL_PATH found)
        cmake_path(IS_PREFIX SOURCE_DIR "${found}" NORMALIZE inside)
        if(NOT inside)
            set(path "${found}")
        else()
            file(RELATIVE_PATH path ${SOURCE_DIR} ${found})
        endif()
        # The layer the header belongs to: the longest layer folder it lies in.
        set(owner "")
        foreach(folder ${LAYER_FOLDERS})
            string(LENGTH "${folder}" len)
            string(LENGTH "${owner}" best)
            if(path MATCHES "^${folder}/" AND len GREATER best)
                set(owner ${folder})
            endif()
        endforeach()
        set(why "")
        if(path IN_LIST BENDS)
            continue()
        elseif(NOT inside)
            set(why "lies outside src/")
        elseif(owner STREQUAL "")
            set(why "is in no layer")
        elseif(NOT owner IN_LIST BUILDS_ON)
            set(why "belongs to ${owner}, which ${LIBRARY} does not build on")
        elseif(NOT SCREENS AND path MATCHES "^${owner}/ui/")
            set(why "is a screen header (ui/), and ${LIBRARY} holds rules and files without widgets")
        else()
            continue()
        endif()
        string(STRIP "${line}" shown)
        line_of(${file} "${shown}" at)
        file(RELATIVE_PATH rel ${SOURCE_DIR}/.. ${file})
        string(APPEND faults "  ${rel}:${at}: ${shown}\n      ${path} ${why}\n")
    endforeach()
endforeach()

if(faults)
    string(REPLACE ";" ", " allowed "${BUILDS_ON}")
    message(FATAL_ERROR "An include reaches above its layer.\n${faults}"
        "${LIBRARY} may include headers of: ${allowed}.\n"
        "Move what both sides need down a layer, or name the bend in CMakeLists.txt (\"The admitted "
        "bends\") and in the README.")
endif()
file(TOUCH ${STAMP})
