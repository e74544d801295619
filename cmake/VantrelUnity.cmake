# Sources compiled alone in the unity build: each defines, in its own anonymous namespace, a
# name that a neighbour in its batch defines too (a planet's index, a page's layout constants,
# a yoga table, a small helper), which one compile of both refuses. A new source that clashes
# so fails the build at once; it goes on this list or its names become its own.
set(VANTREL_UNITY_ALONE
  src/dashas/VimshottariDasha.cpp
  src/dashas/YoginiDasha.cpp
  src/engine/planets_dasha.cpp
  src/engine/planets_dates.cpp
  src/engine/vakya_ephemeris.cpp
  src/engine/vakya_lagna.cpp
  src/jaimini/JaiminiGrahas.cpp
  src/jaimini/JaiminiKarakas.cpp
  src/jaimini/JaiminiLagnas.cpp
  src/jaimini/JaiminiPlanetDashas.cpp
  src/jaimini/JaiminiSignDashas.cpp
  src/jaimini/JaiminiStrength.cpp
  src/jaimini/JaiminiVariants.cpp
  src/kp/KPSystem.cpp
  src/muhurtha/MuhurthaCondition.cpp
  src/pages/chakras/frmMaitri.cpp
  src/pages/chakras/frmSadeSati.cpp
  src/pages/chakras/frmSudarshan.cpp
  src/pages/chakras/frmUpagraha.cpp
  src/pages/dasha/frmYogini.cpp
  src/pages/general/frmPage1.cpp
  src/pages/general/frmPage2.cpp
  src/pages/general/frmVisualTransits.cpp
  src/pages/jaimini/frmJaimini1.cpp
  src/pages/jaimini/frmJaimini2.cpp
  src/pages/jaimini/frmJaimini3.cpp
  src/pages/kp/frmKP2.cpp
  src/pages/kp/frmKP3.cpp
  src/pages/kp/frmKP4.cpp
  src/pages/marriage/frmMarCover.cpp
  src/pages/marriage/frmMarFront.cpp
  src/pages/marriage/frmMarText.cpp
  src/pages/predictions/frmBhav.cpp
  src/pages/predictions/frmConj.cpp
  src/pages/predictions/frmConjPredi.cpp
  src/pages/predictions/frmForText.cpp
  src/pages/strength/frmAshtak.cpp
  src/pages/strength/frmShadbala.cpp
  src/pages/vargas/frmSodash.cpp
  src/pages/varshaphala/frmVarChart2.cpp
  src/pages/varshaphala/frmVarFront.cpp
  src/pages/varshaphala/frmVarSaham.cpp
  src/pages/varshaphala/frmVarshaDasha.cpp
  src/pages/yogas/frmPrediYogas.cpp
  src/platform/Recordset.cpp
  src/predictions/EducationReading.cpp
  src/printing/frmEmail.cpp
  src/settings/frmKunEdit.cpp
  src/settings/frmWizard.cpp
  src/strengths/shadbala_sthana.cpp
  src/varshaphala/Saham.cpp
  src/varshaphala/TajikYogas.cpp
  src/varshaphala/Varsha.cpp
  src/yogas/library/ArgalaAndNamedYogas.cpp
  src/yogas/library/DeceitAndCurseYogas.cpp
  src/yogas/library/DiseaseYogas.cpp
  src/yogas/library/GreatWealthYogas.cpp
  src/yogas/library/IntellectAndSpouseYogas.cpp
  src/yogas/library/JaiminiYogas.cpp
  src/yogas/library/LongevityYogas.cpp
  src/yogas/library/MindAndKinYogas.cpp
  src/yogas/library/NabhashaYogas.cpp
  src/yogas/library/NumberedWealthYogas.cpp
  src/yogas/library/ProgenyYogas.cpp
  src/yogas/library/RajaYogas.cpp
  src/yogas/library/RoyalYogas.cpp
  src/yogas/library/SovereigntyYogas.cpp
  src/yogas/library/TraitYogas.cpp
  src/yogas/library/VehicleYogas.cpp
  src/yogas/library/WealthLossYogas.cpp
  tests/dashas/test_vimshottari_tables.cpp
  tests/engine/test_calculate.cpp
  tests/engine/test_dasha_periods.cpp
  tests/engine/test_dasha_vimshottari.cpp
  tests/engine/test_timeofday.cpp
  tests/jaimini/test_karakas_sphutas.cpp
  tests/jaimini/test_padas_variants.cpp
  tests/jaimini/test_planet_dashas.cpp
  tests/jaimini/test_sign_dashas.cpp
  tests/jaimini/test_strength_rules.cpp
  tests/pages/test_conjunction_pages.cpp
  tests/pages/test_marriage_pages.cpp
  tests/printing/test_print_to_cups.cpp
  tests/queries/test_special_divisional.cpp
  tests/shell/test_mainwindow.cpp
  tests/strengths/test_karakas.cpp
  tests/strengths/test_maitri_chakra.cpp
  tests/varshaphala/test_tajik_yogas.cpp
  tests/varshaphala/test_varsha.cpp)
list(TRANSFORM VANTREL_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)
# A packager's build without the tests has no tests folder to set the property in.
set(vantrel_unity_folders ${PROJECT_SOURCE_DIR}/src)
if(BUILD_TESTING)
  list(APPEND vantrel_unity_folders ${PROJECT_SOURCE_DIR}/tests)
endif()
set_source_files_properties(${VANTREL_UNITY_ALONE}
  DIRECTORY ${vantrel_unity_folders}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
