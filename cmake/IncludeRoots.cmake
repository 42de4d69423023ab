# te_include_root(<variable> <root> <name> <folder> [<name> <folder>...]): makes <root> a folder of
# the build tree that holds nothing but links named <name> to the given folders, so that an
# include path of <root> reaches "<name>/..." of those folders and nothing beside them. Sets
# <variable> to <root>, or to the empty string where links cannot be made (the caller then falls
# back to a wider include path).
function(te_include_root variable root)
  file(MAKE_DIRECTORY ${root})
  set(result ${root})
  set(entries ${ARGN})
  while(entries)
    list(POP_FRONT entries name folder)
    if(NOT IS_SYMLINK ${root}/${name})
      file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC RESULT failed)
      if(failed)
        message(STATUS "No link ${root}/${name}: ${failed}")
        set(result "")
      endif()
    endif()
  endwhile()
  set(${variable} ${result} PARENT_SCOPE)
endfunction()
