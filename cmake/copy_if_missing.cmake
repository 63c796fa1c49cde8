# Copies SOURCE to DESTINATION unless DESTINATION exists: the settings a user has changed
# beside the programs are never replaced by a new build.
if(NOT EXISTS "${DESTINATION}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
