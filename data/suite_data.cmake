# Puts the shipped files into the suite folder TO:
#   cmake -DTO=folder -DREFRESH=file;... -DKEEP=file;... -P suite_data.cmake
# REFRESH files are copied whenever they differ; KEEP files only when the
# folder has none of that name yet, in any case of letters, as the programs
# find their files (what is there is the user's).
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${TO}")
foreach(f IN LISTS REFRESH)
  get_filename_component(n "${f}" NAME)
  file(COPY_FILE "${f}" "${TO}/${n}" ONLY_IF_DIFFERENT)
endforeach()
file(GLOB present RELATIVE "${TO}" "${TO}/*")
string(TOLOWER "${present}" present)
foreach(f IN LISTS KEEP)
  get_filename_component(n "${f}" NAME)
  string(TOLOWER "${n}" lower)
  if(NOT lower IN_LIST present)
    file(COPY_FILE "${f}" "${TO}/${n}")
  endif()
endforeach()
