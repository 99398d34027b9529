# The installed package: the module and the host interfaces' headers (component "module"), and the
# reference host (component "reference-host"), with CMake package files and a pkg-config file.
# Everything is found relative to the prefix, so an installed tree can be moved.
include(CMakePackageConfigHelpers)

install(TARGETS orx_host_interfaces EXPORT ORXCamViewTargets COMPONENT module)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host-interfaces/
        DESTINATION ${ORX_INSTALL_INCLUDEDIR}/host-interfaces COMPONENT module)
install(TARGETS ORXCamView EXPORT ORXCamViewTargets
        LIBRARY DESTINATION ${ORX_INSTALL_MODULEDIR} COMPONENT module)
install(EXPORT ORXCamViewTargets NAMESPACE ORXCamView:: DESTINATION ${ORX_INSTALL_CMAKEDIR}
        COMPONENT module)

install(TARGETS ORXHost EXPORT ORXCamViewReferenceHostTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT reference-host)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/include/
        DESTINATION ${ORX_INSTALL_INCLUDEDIR}/host COMPONENT reference-host)
install(EXPORT ORXCamViewReferenceHostTargets NAMESPACE ORXCamView::
        DESTINATION ${ORX_INSTALL_CMAKEDIR} COMPONENT reference-host)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ORXCamViewConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ORXCamViewConfig.cmake
                              INSTALL_DESTINATION ${ORX_INSTALL_CMAKEDIR}
                              PATH_VARS ORX_INSTALL_MODULEDIR)
# 0.x: a new minor version may change the host interfaces.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ORXCamViewConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ORXCamViewConfig.cmake
              ${PROJECT_BINARY_DIR}/ORXCamViewConfigVersion.cmake
        DESTINATION ${ORX_INSTALL_CMAKEDIR} COMPONENT module)

# The pkg-config file names the prefix relative to its own directory.
file(RELATIVE_PATH ORX_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(${PROJECT_SOURCE_DIR}/cmake/orxcamview.pc.in ${PROJECT_BINARY_DIR}/orxcamview.pc
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orxcamview.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT module)
