option(TESSAR_WERROR "Treat compiler warnings as errors" OFF)

function(tessar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic)
  if(TESSAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
