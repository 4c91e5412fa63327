# libombrix links its dependencies privately, so a consumer needs nothing but its imported target.
include(${CMAKE_CURRENT_LIST_DIR}/OmbrixTargets.cmake)
