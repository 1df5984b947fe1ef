# brawlvex_warnings(target): the project's warning set, errors when BRAWLVEX_WERROR is on.
function(brawlvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  if(BRAWLVEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
