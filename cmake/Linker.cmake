# The checking builds link some twenty programs with the sanitizers' runtime: lld does each in a
# third of the time GNU ld takes. The Release build keeps GNU ld, which reads the libraries in
# their order and so also fails on a folder linked without one it needs.
if(TERRITORIES_SANITIZE OR TERRITORIES_SANITIZE_THREAD OR TERRITORIES_FUZZ)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TERRITORIES_HAS_LLD)
  if(TERRITORIES_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# A test is a process of its own, some five hundred starts a run: a sanitized test program linked
# position-dependent starts in two thirds of the time, as the loader has no million and a half
# relocations to apply first. (ThreadSanitizer wants its programs position-independent.)
if(TERRITORIES_SANITIZE)
  add_link_options(-no-pie)
endif()
