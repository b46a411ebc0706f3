-- Texts that the home's templates name themselves.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('CatBoxButton', '앨범'),
  ('PhotoTitle', '우리 집 가족사진'),
  ('PhotoHelp', '그림자는 아직 못 만난 친구예요');
