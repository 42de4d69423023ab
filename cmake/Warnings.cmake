# Warnings on for the project's own code; third-party headers come in as SYSTEM includes.
add_library(te_warnings INTERFACE)
target_compile_options(te_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# te_layer_library(<target> <sources...>): a static library of one layer; a layer whose folder has
# no sources yet is an interface library, so that the layers above still link through it.
function(te_layer_library target)
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    set(TE_LAYER_SCOPE PUBLIC PARENT_SCOPE)
    set(TE_LAYER_PRIVATE PRIVATE PARENT_SCOPE)
  else()
    add_library(${target} INTERFACE)
    set(TE_LAYER_SCOPE INTERFACE PARENT_SCOPE)
    set(TE_LAYER_PRIVATE INTERFACE PARENT_SCOPE)
  endif()
endfunction()
