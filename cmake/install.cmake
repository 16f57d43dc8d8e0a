# The program finds its content in ../share/vantrell, so the installed tree may be moved as a whole.
install(TARGETS vantrell RUNTIME DESTINATION bin)
install(DIRECTORY "${content_baked_dir}" DESTINATION share/vantrell)
install(FILES packaging/vantrell.desktop DESTINATION share/applications)
install(FILES "${content_baked_dir}/art/icons/app.png" DESTINATION share/icons/hicolor/256x256/apps RENAME vantrell.png)
