-- Who can speak in a talk, and in which moods. The pictures are Sprites/Talk/<CharID><Emotion>.

INSERT INTO TalkChar (CharID, Emotion, ImgName, Width, Height)
SELECT 'Oona', column1, 'Oona' || column1, 500, 750 FROM (VALUES
  ('Idle'), ('Wave'), ('Happy'), ('Cheer'), ('Sad'), ('Cry'), ('Surprised'), ('Scared'), ('Angry'), ('Think'),
  ('Point'), ('Run'), ('Dizzy'), ('Wet'), ('Sleep'));

INSERT INTO TalkChar (CharID, Emotion, ImgName, Width, Height)
SELECT 'Imp', column1, 'Imp' || column1, 580, 580 FROM (VALUES
  ('Idle'), ('Laugh'), ('Smug'), ('Angry'), ('Surprised'), ('Sad'), ('Think'), ('Dizzy'));
