# Under ThreadSanitizer cpp-httplib is compiled into our own code from its whole header (the
# same version as the installed package, see scripts/httplib-source) instead of linking the
# package's prebuilt libcpp-httplib.so: TSan sees no access made inside an uninstrumented
# library, so the server's worker threads went unchecked and races through them were reported
# half-seen, or not at all. Same macros as the Debian build of the library.
set(TERRITORIES_HTTPLIB_SOURCE "" CACHE PATH "Folder of the whole cpp-httplib header (made by scripts/httplib-source when empty)")
if(NOT TERRITORIES_HTTPLIB_SOURCE)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/httplib-source
                  OUTPUT_VARIABLE fetched OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/httplib-source failed: the TSan build needs the whole cpp-httplib header")
  endif()
  set(TERRITORIES_HTTPLIB_SOURCE ${fetched} CACHE PATH "" FORCE)
endif()
find_package(ZLIB REQUIRED)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlicommon libbrotlidec libbrotlienc)
set_target_properties(PkgConfig::HTTPLIB PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TERRITORIES_HTTPLIB_SOURCE}
  INTERFACE_COMPILE_OPTIONS ""
  INTERFACE_COMPILE_DEFINITIONS "CPPHTTPLIB_OPENSSL_SUPPORT;CPPHTTPLIB_ZLIB_SUPPORT;CPPHTTPLIB_BROTLI_SUPPORT;CPPHTTPLIB_USE_POLL"
  INTERFACE_LINK_LIBRARIES "OpenSSL::SSL;OpenSSL::Crypto;ZLIB::ZLIB;PkgConfig::BROTLI;Threads::Threads")
