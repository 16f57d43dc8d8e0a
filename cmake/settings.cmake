# Everything that differs between one publisher's build and another's. Override with -D<name>=<value>.
macro(vantrell_setting name default help)
  set(VANTRELL_${name} "${default}" CACHE STRING "${help}")
endmacro()

vantrell_setting(EDITION "Free" "Edition to build: Free or VIP")
set_property(CACHE VANTRELL_EDITION PROPERTY STRINGS Free VIP)
vantrell_setting(VERSION "1.0.0" "Version shown in the options and sent in support mail")
vantrell_setting(FREE_APP_ID "com.example.vantrell" "Application identifier of the Free edition")
vantrell_setting(VIP_APP_ID "com.example.vantrell.vip" "Application identifier of the VIP edition")

# Changing either of these makes every existing save read as empty.
vantrell_setting(SAVE_KEY "k7Rw2XmQ9vLp4TzN8cHd" "20 letters and digits mixed into every saved value's check")
vantrell_setting(SAVE_CHECK_KEYS "f3Ka9LmZ;Q8wEr2Ty;p5Nc7VbX;H4jUs6Do;z1Gi0MxB" "Five check keys of 8 letters and digits")

vantrell_setting(STORE_SITE "https://store.example.com" "Web site of the application store")
vantrell_setting(DEVELOPER_ID "vantrell-makers" "Our developer identifier in the store")
vantrell_setting(OTHER_GAME_ID "com.example.pellmoor" "Store identifier of our other game")
vantrell_setting(TERMS_URL "https://www.example.com/vantrell/terms" "Address of the terms page")
vantrell_setting(VIDEO_SITE "https://video.example.com" "Web site that hosts the gameplay videos")
vantrell_setting(VIDEO_IDS "plane1;plane2;plane3;plane4;plane5;plane6;plane7;plane8" "The eight gameplay videos")
vantrell_setting(SUPPORT_MAIL "support@example.com;feedback@example.com" "The two support addresses")
vantrell_setting(TIME_HOST "" "Network time server; with none, nothing is asked")

vantrell_setting(PLAYER_NAME "Pilot" "Name of the local game-services profile")
vantrell_setting(GAME_SERVICES_PREFIX "vantrell." "Start of every achievement and leaderboard identifier")
vantrell_setting(PRODUCT_PREFIX "vantrell." "Start of every product's store identifier")

vantrell_setting(REWARDED_UNIT "rewarded" "First advert network: rewarded unit of the Free edition")
vantrell_setting(REWARDED_UNIT_VIP "rewarded-vip" "First advert network: rewarded unit of the VIP edition")
vantrell_setting(BANNER_UNIT "banner" "First advert network: bottom banner unit")
vantrell_setting(EXIT_BANNER_UNIT "banner-exit" "First advert network: exit panel's banner unit")
vantrell_setting(APP_OPEN_UNIT "app-open" "First advert network: app-open unit")
vantrell_setting(FALLBACK_GAME_ID "1000001" "Second advert network: game identifier of the Free edition")
vantrell_setting(FALLBACK_GAME_ID_VIP "1000002" "Second advert network: game identifier of the VIP edition")
vantrell_setting(FALLBACK_GAME_ID_IOS "1000003" "Second advert network: game identifier on iOS")
vantrell_setting(PRIMARY_NETWORK_TAG "Primary" "What analytics calls the first advert network")
vantrell_setting(FALLBACK_NETWORK_TAG "Fallback" "What analytics calls the second advert network")

if(NOT VANTRELL_EDITION MATCHES "^(Free|VIP)$")
  message(FATAL_ERROR "VANTRELL_EDITION must be Free or VIP, not '${VANTRELL_EDITION}'")
endif()
string(TOUPPER "VANTRELL_${VANTRELL_EDITION}_APP_ID" app_id_setting)
set(VANTRELL_APP_ID "${${app_id_setting}}")

foreach(list SAVE_CHECK_KEYS VIDEO_IDS SUPPORT_MAIL)
  list(JOIN VANTRELL_${list} "\", \"" ${list}_QUOTED)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${CMAKE_BINARY_DIR}/generated/platform/settings.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
