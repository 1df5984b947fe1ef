# Settings of the implementer: one place, build-time defaults, overridable with -D.
set(BRAWLVEX_SCRAMBLE_KEY "K7" CACHE STRING "Two-character key that scrambles user.dat and maps.dat")
set(BRAWLVEX_ANALYTICS_KEY "BRAWLVEX-DESKTOP" CACHE STRING "Application key of the analytics session")
set(BRAWLVEX_STORE_LINK "https://brawlvex.example/store" CACHE STRING "Store link of the share payload")
set(BRAWLVEX_IMAGE_LINK "https://brawlvex.example/share.png" CACHE STRING "Image link of the share payload")
string(LENGTH "${BRAWLVEX_SCRAMBLE_KEY}" _key_len)
if(NOT _key_len EQUAL 2)
  message(FATAL_ERROR "BRAWLVEX_SCRAMBLE_KEY must be exactly two characters")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/brawlvex/BuildSettings.h @ONLY)
add_library(brawlvex_settings INTERFACE)
target_include_directories(brawlvex_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
